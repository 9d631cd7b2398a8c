/*
 * Opens one scalable font with FreeType and serves grey glyph bitmaps and line metrics by pixel
 * size. Open fills an Impl that owns the FreeType handles. Get, Ascender and LineHeight share its
 * single face, so each goes through SetSize before reading from it. Get draws only on the first
 * request for a size and character, then answers from the map.
 */
#include "platform/text/glyph_renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <map>
#include <system_error>
#include <utility>

namespace platform::text {

struct GlyphRenderer::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int faceSize = 0;
  // Map nodes do not move, so references returned by Get survive later insertions. Nothing is
  // erased while the renderer lives.
  std::map<std::pair<int, char32_t>, Glyph> glyphs;
  Glyph none;

  // The face must go before the library it came from. The null checks serve an Impl that Open gave
  // up on halfway.
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  bool SetSize(int size) {
    if (faceSize == size) return true;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return false;
    // Recorded only after success, so a failed size is tried again.
    faceSize = size;
    return true;
  }

  Glyph Draw(char32_t c, int size) {
    Glyph g;
    if (!SetSize(size) || FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) return g;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // FreeType counts the advance in 1/64 pixel: 832 is 13 pixels.
    g.advance = static_cast<float>(slot->advance.x) / 64.0f;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // Only grey bitmaps are kept; a font that draws otherwise (colour or mono strikes) shows the advance only.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.buffer == nullptr) return g;
    g.width = static_cast<int>(bitmap.width);
    g.rows = static_cast<int>(bitmap.rows);
    g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows));
    // Rows are copied singly because pitch, the signed step to the next row, may differ from the
    // width; coverage is packed without gaps.
    for (int y = 0; y < g.rows; ++y)
      std::memcpy(g.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(g.width),
                  bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch, static_cast<size_t>(g.width));
    return g;
  }
};

GlyphRenderer::GlyphRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlyphRenderer::~GlyphRenderer() = default;

Result<std::unique_ptr<GlyphRenderer>> GlyphRenderer::Open(const std::filesystem::path& file) {
  auto fail = [&file](const std::string& what) { return Fail("font " + file.string() + ": " + what); };
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return fail("no such file");
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0) {
    impl->library = nullptr;
    return fail("FreeType did not start");
  }
  if (FT_New_Face(impl->library, file.c_str(), 0, &impl->face) != 0) {
    impl->face = nullptr;
    return fail("FreeType cannot read it");
  }
  if (!FT_IS_SCALABLE(impl->face)) return fail("not a scalable font");
  // The constructor is private, out of reach for make_unique.
  return std::unique_ptr<GlyphRenderer>(new GlyphRenderer(std::move(impl)));
}

const GlyphRenderer::Glyph& GlyphRenderer::Get(char32_t c, int pixelSize) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return impl_->none;
  const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
  // The key holds the clamped size, so sizes 0 and 1 share an entry. A glyph that failed to draw
  // stays stored as an empty one.
  auto [it, added] = impl_->glyphs.try_emplace({size, c});
  if (added) it->second = impl_->Draw(c, size);
  return it->second;
}

float GlyphRenderer::Ascender(int pixelSize) {
  const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
  return impl_->SetSize(size) ? static_cast<float>(impl_->face->size->metrics.ascender) / 64.0f : 0;
}

float GlyphRenderer::LineHeight(int pixelSize) {
  const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
  return impl_->SetSize(size) ? static_cast<float>(impl_->face->size->metrics.height) / 64.0f : 0;
}

}  // namespace platform::text
