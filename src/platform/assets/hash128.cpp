/*
 * Computes a bundle's MD5 digest as two 64-bit halves and converts it to and from hex, with the
 * first digest byte as the top byte of hi, so the text reads in the digest's own order.
 */
#include "platform/assets/hash128.h"

#include <openssl/evp.h>

#include <array>

namespace platform {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

uint64_t ReadBigEndian(const unsigned char* p) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

// If the digest call fails or gives another length, the result is the zero hash.
Hash128 Hash128::Of(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  unsigned int length = 0;
  // MD5 serves as a content fingerprint for the cache, not as a defence against forgery.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
      length != digest.size())
    return {};
  return {ReadBigEndian(digest.data()), ReadBigEndian(digest.data() + 8)};
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
  if (text.size() != 32) return std::nullopt;
  Hash128 hash;
  for (size_t i = 0; i < text.size(); ++i) {
    const int digit = HexValue(text[i]);
    if (digit < 0) return std::nullopt;
    uint64_t& half = i < 16 ? hash.hi : hash.lo;
    // Each digit pushes the earlier ones up four bits, so after 16 digits the first is the top one
    // of its half.
    half = (half << 4) | static_cast<uint64_t>(digit);
  }
  return hash;
}

std::string Hash128::ToString() const {
  std::string text(32, '0');
  // Fills each half from its low end: i = 0 puts the lowest four bits of hi at text[15], i = 15
  // the highest at text[0].
  for (int i = 0; i < 16; ++i) {
    text[15 - i] = kHexDigits[(hi >> (4 * i)) & 0xf];
    text[31 - i] = kHexDigits[(lo >> (4 * i)) & 0xf];
  }
  return text;
}

}  // namespace platform
