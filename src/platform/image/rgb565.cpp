/*
 * Packs 8-bit colour into 16-bit values by dropping low bits, after checking that format, size and
 * buffer length agree.
 */
#include "platform/image/rgb565.h"

namespace platform {

std::vector<uint16_t> ToRgb565(const Texture& texture) {
  if (texture.format != Texture::Format::RGBA32 && texture.format != Texture::Format::RGB24) return {};
  if (texture.width <= 0 || texture.height <= 0) return {};
  const size_t channels = static_cast<size_t>(texture.Channels());
  const size_t count = static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height);
  if (texture.pixels.size() != count * channels) return {};
  std::vector<uint16_t> out(count);
  const unsigned char* p = texture.pixels.data();
  for (size_t i = 0; i < count; ++i, p += channels) {
    // 200, 40, 90 shift down to 25, 10, 11 and pack to 51200 + 320 + 11 = 51531.
    out[i] = static_cast<uint16_t>(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
  }
  return out;
}

}  // namespace platform
