// Reading arbitrary bytes as a percent-encoded form or query text: never a crash, never longer than what was read,
// and whatever was encoded decodes back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/percent_decode.h"
#include "platform/text/percent_encode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (platform::text::PercentDecode(text).size() > text.size()) std::abort();
  if (platform::text::PercentDecode(platform::text::PercentEncode(text)) != text) std::abort();
  return 0;
}
