/*
 * Copies rectangular blocks of raw bytes out of and into a texture. Blocks count y up from the
 * bottom while the bytes are stored top row first, so each row copied goes through one conversion
 * to a byte offset. Reading and writing both check the texture, then the block, before touching a
 * byte.
 */
#include "platform/image/texture_pixels.h"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

bool Inside(const Texture& t, const PixelBlock& b) {
  // Subtracts the block's size from the texture's, as x + width could overflow an int for a huge
  // block. Callers check the texture first, so its sides are positive here.
  return b.width > 0 && b.height > 0 && b.x >= 0 && b.y >= 0 && b.x <= t.width - b.width && b.y <= t.height - b.height;
}

// The byte where the block's top row starts in the texture's top-first rows.
size_t RowStart(const Texture& t, const PixelBlock& b, int rowFromTop) {
  // With height 3, a block at y 0 and 2 high starts at texture row 1.
  const int textureRow = t.height - (b.y + b.height) + rowFromTop;
  return (static_cast<size_t>(textureRow) * t.width + b.x) * t.Channels();
}

}  // namespace

PixelBlock ClipToTexture(const Texture& texture, PixelBlock block) {
  const long left = std::max<long>(block.x, 0);
  const long bottom = std::max<long>(block.y, 0);
  const long right = std::min<long>(static_cast<long>(block.x) + block.width, texture.width);
  const long top = std::min<long>(static_cast<long>(block.y) + block.height, texture.height);
  // Catches zero and negative sizes too: x 5, width 2 on a texture 4 wide gives left 5, right 4.
  if (right <= left || top <= bottom) return {};
  return {static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right - left),
          static_cast<int>(top - bottom)};
}

bool HasReadablePixels(const Texture& texture) {
  if (texture.format != Texture::Format::RGBA32 && texture.format != Texture::Format::RGB24) return false;
  if (texture.width <= 0 || texture.height <= 0) return false;
  return texture.pixels.size() == static_cast<size_t>(texture.width) * texture.height * texture.Channels();
}

std::optional<std::vector<unsigned char>> GetPixels(const Texture& texture, PixelBlock block) {
  if (!HasReadablePixels(texture) || !Inside(texture, block)) return std::nullopt;
  const size_t rowBytes = static_cast<size_t>(block.width) * texture.Channels();
  std::vector<unsigned char> out;
  out.reserve(rowBytes * block.height);
  for (int row = 0; row < block.height; ++row) {
    const auto from = texture.pixels.begin() + static_cast<std::ptrdiff_t>(RowStart(texture, block, row));
    out.insert(out.end(), from, from + static_cast<std::ptrdiff_t>(rowBytes));
  }
  return out;
}

bool SetPixels(Texture& texture, PixelBlock block, const std::vector<unsigned char>& pixels) {
  if (!HasReadablePixels(texture) || !Inside(texture, block)) return false;
  const size_t rowBytes = static_cast<size_t>(block.width) * texture.Channels();
  // Checked before the first copy, so a refusal leaves the texture untouched.
  if (pixels.size() != rowBytes * block.height) return false;
  for (int row = 0; row < block.height; ++row)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * row), rowBytes,
                texture.pixels.begin() + static_cast<std::ptrdiff_t>(RowStart(texture, block, row)));
  return true;
}

}  // namespace platform
