/*
 * Measures text with a font file through FreeType. Open checks the file and sets up an Impl that
 * owns the library and the face; Advance and LineHeight then clamp the size, pick the cache for it
 * and ask the face only for values not cached yet. The face holds one pixel size at a time, so
 * SetSize must come before each read from it. The caches and the current size are changed without
 * locking.
 */
#include "platform/text/font_text_measurer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <system_error>
#include <unordered_map>

namespace platform::text {
namespace {

// Marks a value not loaded yet. It cannot be 0, because 0 is a valid result that is cached too.
constexpr float kUnknown = -1;

// Advances at one pixel size: an array for ASCII, which most lines are made of, a map for the rest.
struct SizeCache {
  SizeCache() { ascii.fill(kUnknown); }
  std::array<float, 128> ascii;
  std::unordered_map<char32_t, float> others;
  float lineHeight = kUnknown;
};

std::string Reason(const std::filesystem::path& file, const std::string& what) {
  return "font " + file.string() + ": " + what;
}

}  // namespace

struct FontTextMeasurer::Impl {
  std::filesystem::path file;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int faceSize = 0;  // the pixel size the face is set to now
  std::unordered_map<int, SizeCache> sizes;
  int lastSize = 0;
  SizeCache* last = nullptr;

  // The face goes first because it belongs to the library. Both checks matter when Open gives up
  // halfway and destroys a partly filled Impl.
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  // Remembers the last cache, so a run of characters at one size needs a single map lookup. The
  // pointer stays valid as sizes are added, since an unordered_map does not move its elements when
  // it rehashes.
  SizeCache& CacheFor(int size) {
    if (size != lastSize || !last) {
      last = &sizes[size];
      lastSize = size;
    }
    return *last;
  }

  // The face at this pixel size; sizes of a scalable face are always accepted.
  bool SetSize(int size) {
    if (faceSize == size) return true;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return false;
    faceSize = size;
    return true;
  }

  float LoadAdvance(char32_t c, int size) {
    if (!SetSize(size)) return 0;
    FT_Fixed advance = 0;
    // A character the font lacks gives glyph 0, the missing-glyph box, whose advance is then used.
    const FT_UInt glyph = FT_Get_Char_Index(face, c);
    if (FT_Get_Advance(face, glyph, FT_LOAD_DEFAULT, &advance) != 0) return 0;
    // FreeType gives the scaled advance in 16.16 fixed point: 786432 / 65536 is 12 pixels.
    return static_cast<float>(advance) / 65536.0f;
  }
};

FontTextMeasurer::FontTextMeasurer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontTextMeasurer::~FontTextMeasurer() = default;

const std::vector<std::filesystem::path>& FontTextMeasurer::KnownKoreanFonts() {
  static const std::vector<std::filesystem::path> fonts = {
      "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
      "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
      "/usr/share/fonts/truetype/nanum/NanumSquareR.ttf",
  };
  return fonts;
}

std::filesystem::path FontTextMeasurer::FindKoreanFont() {
  for (const auto& f : KnownKoreanFonts()) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(f, ec)) return f;
  }
  return {};
}

Result<std::unique_ptr<FontTextMeasurer>> FontTextMeasurer::Open(const std::filesystem::path& file) {
  auto fail = [&file](const std::string& what) { return Fail(Reason(file, what)); };
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return fail("no such file");
  auto impl = std::make_unique<Impl>();
  impl->file = file;
  if (const FT_Error e = FT_Init_FreeType(&impl->library); e != 0) {
    // Cleared so that the destructor does not release a library that never started.
    impl->library = nullptr;
    return fail("FreeType did not start (error " + std::to_string(e) + ")");
  }
  if (const FT_Error e = FT_New_Face(impl->library, file.c_str(), 0, &impl->face); e != 0) {
    impl->face = nullptr;
    return fail("FreeType cannot read it (error " + std::to_string(e) + ")");
  }
  if (!FT_IS_SCALABLE(impl->face)) return fail("not a scalable font");
  // Plain new, because the constructor is private and make_unique could not call it.
  return std::unique_ptr<FontTextMeasurer>(new FontTextMeasurer(std::move(impl)));
}

Result<std::unique_ptr<FontTextMeasurer>> FontTextMeasurer::OpenKoreanFont() {
  const std::filesystem::path file = FindKoreanFont();
  if (file.empty()) {
    std::string why = "no Korean font found (looked for";
    for (const auto& f : KnownKoreanFonts()) why += " " + f.string();
    return Fail(why + "); install the package " + kKoreanFontPackage);
  }
  return Open(file);
}

const std::filesystem::path& FontTextMeasurer::file() const { return impl_->file; }

float FontTextMeasurer::Advance(char32_t c, int fontSize) {
  if (fontSize <= 0 || c < 0x20 || (c >= 0x7F && c < 0xA0)) return 0;
  const int size = std::min(fontSize, kMaxFontSize);
  SizeCache& cache = impl_->CacheFor(size);
  if (c < cache.ascii.size()) {
    float& a = cache.ascii[c];
    if (a == kUnknown) a = impl_->LoadAdvance(c, size);
    return a;
  }
  if (auto it = cache.others.find(c); it != cache.others.end()) return it->second;
  const float a = impl_->LoadAdvance(c, size);
  cache.others.emplace(c, a);
  return a;
}

float FontTextMeasurer::LineHeight(int fontSize) {
  if (fontSize <= 0) return 0;
  const int size = std::min(fontSize, kMaxFontSize);
  SizeCache& cache = impl_->CacheFor(size);
  // The face's metrics are those of the size set last, so SetSize runs before they are read. The
  // height is in 26.6 fixed point, hence the division by 64.
  if (cache.lineHeight == kUnknown)
    cache.lineHeight = impl_->SetSize(size) ? static_cast<float>(impl_->face->size->metrics.height) / 64.0f : 0;
  return cache.lineHeight;
}

}  // namespace platform::text
