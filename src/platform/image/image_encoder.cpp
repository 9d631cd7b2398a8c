/*
 * Turns a texture into PNG or JPEG bytes in memory. The size check comes first, then the stb
 * writer passes its output through a callback into a local string, which is discarded if the
 * writer reports failure.
 */
#include "platform/image/image_encoder.h"

#include <stb/stb_image_write.h>

namespace platform {

namespace {

bool Consistent(const Texture& t) {
  if (t.width <= 0 || t.height <= 0) return false;
  // The writers are given no buffer length, so too few pixels would be read past their end.
  const size_t expected =
      static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * static_cast<size_t>(t.Channels());
  return t.pixels.size() == expected;
}

// Must add, not replace: the JPEG writer delivers one picture over many calls.
void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::optional<std::string> EncodeToPNG(const Texture& texture) {
  if (!Consistent(texture)) return std::nullopt;
  std::string out;
  if (!stbi_write_png_to_func(Append, &out, texture.width, texture.height, texture.Channels(), texture.pixels.data(),
                              texture.width * texture.Channels()))
    return std::nullopt;
  return out;
}

std::optional<std::string> EncodeToJPG(const Texture& texture, int quality) {
  if (!Consistent(texture)) return std::nullopt;
  std::string out;
  if (!stbi_write_jpg_to_func(Append, &out, texture.width, texture.height, texture.Channels(), texture.pixels.data(),
                              quality))
    return std::nullopt;
  return out;
}

}  // namespace platform
