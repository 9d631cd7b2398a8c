#pragma once

#include "platform/image/texture.h"

namespace platform {

inline constexpr int kMaxResizedSide = 8192;

// A copy of source scaled by scaleFactor. Each side becomes side × factor rounded half to even
// (101 × 0.5 -> 50, 51 × 0.5 -> 26), at least 1 and at most kMaxResizedSide pixels. Shrinking
// averages the source pixels each new pixel covers; growing interpolates between the nearest ones.
// The name and pixel format are kept. A factor that is no positive finite number, a source that is
// not RGBA32 or RGB24, or one whose pixels do not match its size, gives an unchanged copy.
Texture ResizeTexture(const Texture& source, float scaleFactor);

}  // namespace platform
