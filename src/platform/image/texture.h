#pragma once

#include <string>
#include <vector>

namespace platform {

// A decoded picture: its name, size and pixels, rows from the top, 8 bits a channel.
struct Texture {
  // The first two are the decoded layouts the image encoder writes; the rest name the pixel formats textures
  // arrive in, so that the client can tell which of them carry alpha. The obsolete entries are the separate ASTC
  // RGBA and ETC RGBA8 entries of older format lists.
  enum class Format {
    RGBA32,
    RGB24,
    Alpha8,
    ARGB4444,
    ARGB32,
    RGB565,
    R8,
    R16,
    RG16,
    RHalf,
    RGHalf,
    RGBAHalf,
    RFloat,
    RGFloat,
    RGBAFloat,
    RGBA4444,
    BGRA32,
    RGBA64,
    DXT1,
    DXT5,
    DXT1Crunched,
    DXT5Crunched,
    BC4,
    BC5,
    PVRTC_RGB2,
    PVRTC_RGBA2,
    PVRTC_RGB4,
    PVRTC_RGBA4,
    ETC_RGB4,
    EAC_R,
    EAC_RG,
    ETC2_RGB,
    ETC2_RGBA1,
    ETC2_RGBA8,
    ETC2_RGBA8Crunched,
    ASTC_4x4,
    ASTC_5x5,
    ASTC_6x6,
    ASTC_8x8,
    ASTC_10x10,
    ASTC_12x12,
    ASTC_HDR_4x4,
    ASTC_HDR_5x5,
    ASTC_HDR_6x6,
    ASTC_HDR_8x8,
    ASTC_HDR_10x10,
    ASTC_HDR_12x12,
    ASTC_RGBA_4x4_Obsolete,
    ASTC_RGBA_5x5_Obsolete,
    ASTC_RGBA_6x6_Obsolete,
    ASTC_RGBA_8x8_Obsolete,
    ASTC_RGBA_10x10_Obsolete,
    ASTC_RGBA_12x12_Obsolete,
    ETC_RGBA8_Obsolete,
  };
  std::string name;
  int width = 0;
  int height = 0;
  Format format = Format::RGBA32;
  std::vector<unsigned char> pixels;

  bool HasAlpha() const { return format == Format::RGBA32; }
  int Channels() const { return format == Format::RGBA32 ? 4 : 3; }
};

}  // namespace platform
