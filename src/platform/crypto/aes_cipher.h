#pragma once

#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace platform::crypto {

// AES with a 256-bit key over OpenSSL's EVP interface. Keys, texts and results are byte strings. Every
// operation answers an error that says why for a bad key or bad input; none throws.
class AesCipher {
 public:
  static constexpr size_t kKeyBytes = 32;
  static constexpr size_t kBlockBytes = 16;
  static constexpr size_t kNonceBytes = 12;
  static constexpr size_t kTagBytes = 16;

  // ECB mode with PKCS#7 padding: the string cipher of stored texts.
  static Result<std::string> EncryptEcb(std::string_view key, std::string_view plaintext);
  // Fails when the length is not whole blocks or the padding does not check out.
  static Result<std::string> DecryptEcb(std::string_view key, std::string_view ciphertext);

  // GCM with a fresh random nonce: nonce | ciphertext | tag.
  static Result<std::string> Seal(std::string_view key, std::string_view plaintext);
  // Fails when the sealed bytes are short or were changed in any way (or the key is another).
  static Result<std::string> Open(std::string_view key, std::string_view sealed);
};

}  // namespace platform::crypto
