// Reading arbitrary bytes as a label's rich text: never a crash, and taking tags out never makes the text longer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (platform::text::StripRichTextTags(text).size() > text.size()) std::abort();
  return 0;
}
