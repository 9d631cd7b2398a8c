// Reading arbitrary bytes as a vote widget's property: never a crash, and a property that reads writes back to
// text that reads as the same settings and writes the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/messages/vote_property.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto property = VoteProperty::Read(text);
  if (!property.ok()) return 0;
  const std::string first = property->Write();
  auto again = VoteProperty::Read(first);
  if (!again.ok() || again->type != property->type || again->data != property->data || again->Write() != first)
    std::abort();
  return 0;
}
