// Reading arbitrary bytes as a date and time: never a crash, and whatever is accepted writes back as the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/date_format.h"
#include "platform/text/date_time_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = platform::text::ReadDateTime(text);
  if (read.ok() && platform::text::FormatDate(*read, "yyyy-MM-dd HH:mm:ss") != text) std::abort();
  return 0;
}
