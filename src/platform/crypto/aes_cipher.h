#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

// AES with a 256-bit key over OpenSSL's EVP interface. Keys, texts and results are byte strings. Every
// operation answers nothing for a bad key or bad input, with the reason in error; none throws.
class AesCipher {
 public:
  static constexpr size_t kKeyBytes = 32;
  static constexpr size_t kBlockBytes = 16;
  static constexpr size_t kNonceBytes = 12;
  static constexpr size_t kTagBytes = 16;

  // ECB mode with PKCS#7 padding: the string cipher of stored texts.
  static std::optional<std::string> EncryptEcb(std::string_view key, std::string_view plaintext,
                                               std::string* error = nullptr);
  // Fails when the length is not whole blocks or the padding does not check out.
  static std::optional<std::string> DecryptEcb(std::string_view key, std::string_view ciphertext,
                                               std::string* error = nullptr);

  // GCM with a fresh random nonce: nonce | ciphertext | tag.
  static std::optional<std::string> Seal(std::string_view key, std::string_view plaintext,
                                         std::string* error = nullptr);
  // Fails when the sealed bytes are short or were changed in any way (or the key is another).
  static std::optional<std::string> Open(std::string_view key, std::string_view sealed, std::string* error = nullptr);
};

}  // namespace platform::crypto
