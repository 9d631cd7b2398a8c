#pragma once

#include <optional>
#include <vector>

#include "platform/image/texture.h"

namespace platform {

// A block of pixels of a texture: x from the left column, y from the bottom row, as picture rectangles measure.
struct PixelBlock {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelBlock&, const PixelBlock&) = default;
};

// The part of block that lies inside the texture; an empty block (no width or height) when none does.
PixelBlock ClipToTexture(const Texture& texture, PixelBlock block);

// Whether the texture's raw pixels can be read and written: RGBA32 or RGB24, as many bytes as its size needs.
bool HasReadablePixels(const Texture& texture);

// The block's pixels, rows from the top as textures keep them; none when the texture is not readable or the block
// is empty or reaches outside it.
std::optional<std::vector<unsigned char>> GetPixels(const Texture& texture, PixelBlock block);

// Writes pixels (rows from the top, the texture's own channels) into the block; false, and nothing written, when
// the texture is not readable, the block reaches outside it or the pixels do not fill it exactly.
bool SetPixels(Texture& texture, PixelBlock block, const std::vector<unsigned char>& pixels);

}  // namespace platform
