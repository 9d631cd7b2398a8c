#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/image/texture.h"

namespace platform {

// Pictures wider or taller than this, or with more pixels than this in all, are refused before any
// pixel is allocated: a few bytes of a hostile header must not make us reserve gigabytes.
inline constexpr int kMaxDecodedSide = 8192;
inline constexpr int64_t kMaxDecodedPixels = int64_t{8192} * 4096;

// Decodes PNG or JPEG bytes into an unnamed texture: RGBA32 when the picture carries transparency,
// RGB24 otherwise. Nothing for any other format, for truncated or corrupt data, and for pictures
// above the limits.
std::optional<Texture> DecodeImage(std::string_view bytes);

}  // namespace platform
