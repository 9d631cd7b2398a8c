#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// A query component of an address: letters, digits and "-_.~" stay, every other byte becomes
// "%XY" (upper-case hex), a blank included, so "&", "=", "?" and "#" in a value stay inside it.
std::string PercentEncode(std::string_view text);

}  // namespace platform::text
