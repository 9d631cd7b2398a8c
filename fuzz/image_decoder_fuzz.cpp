// Decoding arbitrary bytes as a picture, then scaling what was decoded: never a crash, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/image/image_decoder.h"
#include "platform/image/texture_resize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto texture = platform::DecodeImage(bytes)) {
    platform::ResizeTexture(*texture, 0.37f);
  }
  return 0;
}
