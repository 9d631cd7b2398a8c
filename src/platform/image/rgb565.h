#pragma once

#include <cstdint>
#include <vector>

#include "platform/image/texture.h"

namespace platform {

// The texture's pixels as RGB565 (red in the top five bits), row by row as they are stored; alpha
// is dropped. Empty for a format other than RGBA32 or RGB24, or pixels that do not match the size.
std::vector<uint16_t> ToRgb565(const Texture& texture);

}  // namespace platform
