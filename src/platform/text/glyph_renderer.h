#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/base/result.h"

namespace platform::text {

// Draws characters of a scalable font into coverage bitmaps with FreeType, as a renderer would draw them at a
// pixel size. Glyphs are kept per size and character, so each is drawn from the font once. Main thread only.
class GlyphRenderer {
 public:
  static constexpr int kMaxPixelSize = 512;

  struct Glyph {
    int width = 0;
    int rows = 0;
    int left = 0;  // from the pen to the bitmap's left column
    int top = 0;   // from the baseline up to the bitmap's top row
    float advance = 0;
    std::vector<uint8_t> coverage;  // rows from the top, one byte a pixel
  };

  // An error that says why when the file is missing or is no scalable font FreeType reads.
  static Result<std::unique_ptr<GlyphRenderer>> Open(const std::filesystem::path& file);

  ~GlyphRenderer();
  GlyphRenderer(const GlyphRenderer&) = delete;
  GlyphRenderer& operator=(const GlyphRenderer&) = delete;

  // The glyph at a pixel size (1 to kMaxPixelSize, clamped); a character the font lacks draws its missing-glyph
  // shape, a control character nothing.
  const Glyph& Get(char32_t codePoint, int pixelSize);
  float Ascender(int pixelSize);
  float LineHeight(int pixelSize);

 private:
  struct Impl;
  explicit GlyphRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::text
