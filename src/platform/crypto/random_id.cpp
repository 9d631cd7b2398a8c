/*
 * Draws 16 random bytes and spells them as hexadecimal, high half first, so 0x4a becomes "4a".
 */
#include "platform/crypto/random_id.h"

#include <openssl/rand.h>

#include <array>
#include <random>

namespace platform::crypto {

std::string NewRandomId() {
  std::array<unsigned char, 16> bytes{};
  // RAND_bytes reports success with 1; any other result means the buffer must be filled another
  // way.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    // The kernel's source, which the library failed to read through.
    std::random_device random;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(random() & 0xff);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  id.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    id += kHex[b >> 4];
    id += kHex[b & 0xf];
  }
  return id;
}

}  // namespace platform::crypto
