#include "platform/image/image_decoder.h"

#include <png.h>
#include <stb/stb_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace platform {

namespace {

bool IsPng(std::string_view b) { return b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0; }

bool IsJpeg(std::string_view b) { return b.size() >= 3 && std::memcmp(b.data(), "\xFF\xD8\xFF", 3) == 0; }

// PNG goes through libpng, which inflates row by row into the picture it was told of: a stream that inflates
// past its rows (a file of a few hundred bytes can claim gigabytes) ends there, where the general-purpose decoder
// grows its buffer as long as the stream goes on.
std::optional<Texture> DecodePng(std::string_view bytes, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (static_cast<int64_t>(image.width) != width || static_cast<int64_t>(image.height) != height) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Grey + alpha, RGBA and palettes with a transparent entry keep their alpha channel.
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  Texture texture;
  texture.width = width;
  texture.height = height;
  texture.format = alpha ? Texture::Format::RGBA32 : Texture::Format::RGB24;
  texture.pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, texture.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return texture;
}

struct StbFree {
  void operator()(unsigned char* p) const { stbi_image_free(p); }
};

}  // namespace

std::optional<Texture> DecodeImage(std::string_view bytes) {
  // The decoder reads other formats too; only the two the image storage serves get that far.
  if (!IsPng(bytes) && !IsJpeg(bytes)) return std::nullopt;
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());

  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return std::nullopt;
  if (width <= 0 || height <= 0 || width > kMaxDecodedSide || height > kMaxDecodedSide ||
      int64_t{width} * height > kMaxDecodedPixels)
    return std::nullopt;

  if (IsPng(bytes)) return DecodePng(bytes, width, height);

  int w = 0, h = 0, fileChannels = 0;
  std::unique_ptr<unsigned char, StbFree> pixels(stbi_load_from_memory(data, length, &w, &h, &fileChannels, 4));
  if (!pixels || w != width || h != height) return std::nullopt;

  Texture texture;
  texture.width = w;
  texture.height = h;
  const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
  const unsigned char* src = pixels.get();
  // Grey + alpha and RGBA files (and palettes with a transparent entry) keep their alpha channel.
  if (fileChannels == 2 || fileChannels == 4) {
    texture.format = Texture::Format::RGBA32;
    texture.pixels.assign(src, src + count * 4);
  } else {
    texture.format = Texture::Format::RGB24;
    texture.pixels.resize(count * 3);
    for (size_t i = 0; i < count; ++i) std::memcpy(&texture.pixels[i * 3], src + i * 4, 3);
  }
  return texture;
}

}  // namespace platform
