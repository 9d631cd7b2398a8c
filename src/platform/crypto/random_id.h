#pragma once

#include <string>

namespace platform::crypto {

// An id nobody can guess or meet again by chance: 128 bits of the system's cryptographic random source, as 32
// lower-case hexadecimal digits.
std::string NewRandomId();

}  // namespace platform::crypto
