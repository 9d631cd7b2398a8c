#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// Form and query decoding: "+" is a blank and "%XY" the byte XY; a "%" without two hex digits stays as it is.
std::string PercentDecode(std::string_view text);

}  // namespace platform::text
