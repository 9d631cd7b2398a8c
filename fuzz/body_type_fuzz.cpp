// Reading arbitrary bytes as a page card's body_type list: never a crash, and what is shown of it is made of the
// bytes it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/messages/body_type_age_height.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto shown = BodyTypeAgeHeight::Read(text);
  // A JSON text value is never longer than the text it was read from.
  if (shown && (shown->age.size() > size || shown->height.size() > size)) std::abort();
  return 0;
}
