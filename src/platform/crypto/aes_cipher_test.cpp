/*
 * Checks the ECB form against known ciphertexts and bad input, and the GCM form by round trips and
 * by changing sealed bytes. Results are mostly compared directly with a string, where an error
 * equals no value and so fails the check.
 */
#include "platform/crypto/aes_cipher.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/base64.h"

namespace platform::crypto {
namespace {

// Reads two digits at a time, so "6b" becomes the byte 107; an odd last digit is left out.
std::string FromHex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

// The 32 characters are the key bytes themselves and are not decoded as hex.
const std::string kKey = "0123456789abcdef0123456789abcdef";

TEST(AesCipherTest, EcbMatchesTheNistVectorWithItsPaddingBlock) {
  // NIST SP 800-38A F.1.5, first block; the second block is the PKCS#7 block of a whole-block input.
  const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const std::string cipher = FromHex("f3eed1bdb5d2a03c064b5a7e3db181f84c45dfb3b3b484ec35b0512dc8c1c4d6");
  EXPECT_EQ(AesCipher::EncryptEcb(key, plain), cipher);
  EXPECT_EQ(AesCipher::DecryptEcb(key, cipher), plain);
}

TEST(AesCipherTest, EcbOfTextsMatchesOpenSsl) {
  // Each expected text stands for 16 bytes. The Korean word is 15 bytes in UTF-8 and gets one byte
  // of padding; the empty text becomes a whole block of padding.
  const std::pair<std::string, std::string> cases[] = {
      {"hello", "pZwJZBLuy3mDACEQT4YTBw=="},
      {"안녕하세요", "57YTfIdb5mAxJQtDqZgwyg=="},
      {"", "iqNiQf3o3wVNwyXGxpW4ng=="},
  };
  for (const auto& [plain, base64] : cases) {
    SCOPED_TRACE(plain);
    auto sealed = AesCipher::EncryptEcb(kKey, plain);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(Base64::Encode(*sealed), base64);
    EXPECT_EQ(AesCipher::DecryptEcb(kKey, *sealed), plain);
  }
}

TEST(AesCipherTest, EcbRefusesBadKeysLengthsAndPadding) {
  auto shortKey = AesCipher::EncryptEcb("short", "x");
  ASSERT_FALSE(shortKey);
  EXPECT_NE(shortKey.error().find("32 bytes"), std::string::npos);

  const std::string sealed = *AesCipher::EncryptEcb(kKey, "hello");
  // 15 bytes are no whole block; the empty text below has a valid length but no padding to check.
  EXPECT_FALSE(AesCipher::DecryptEcb(kKey, sealed.substr(0, 15)));
  EXPECT_FALSE(AesCipher::DecryptEcb(kKey, ""));

  // A last block that deciphers to bytes which are no PKCS#7 padding.
  std::string badPadding = *AesCipher::EncryptEcb(kKey, std::string(16, 'a'));
  // Cuts off the padding block and leaves the one made of letters. It deciphers to bytes of value
  // 97, more than the 16 a padding byte may have.
  badPadding.resize(16);
  auto padding = AesCipher::DecryptEcb(kKey, badPadding);
  ASSERT_FALSE(padding);
  EXPECT_EQ(padding.error(), "bad padding");
}

TEST(AesCipherTest, GcmRoundTripsWithAFreshNonceEachTime) {
  const std::string record = "{\"token\":\"세션\"}";
  auto a = AesCipher::Seal(kKey, record);
  auto b = AesCipher::Seal(kKey, record);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), AesCipher::kNonceBytes + record.size() + AesCipher::kTagBytes);
  EXPECT_NE(a->substr(0, AesCipher::kNonceBytes), b->substr(0, AesCipher::kNonceBytes));
  EXPECT_EQ(AesCipher::Open(kKey, *a), record);
  // An empty text still seals to nonce and tag, the shortest input Open accepts.
  EXPECT_EQ(AesCipher::Open(kKey, *AesCipher::Seal(kKey, "")), "");
}

TEST(AesCipherTest, GcmDetectsEveryChangedByteAndAnotherKey) {
  const std::string sealed = *AesCipher::Seal(kKey, "session record");
  // Runs through nonce, ciphertext and tag alike, turning one bit at a time.
  for (size_t i = 0; i < sealed.size(); ++i) {
    std::string changed = sealed;
    changed[i] = static_cast<char>(changed[i] ^ 0x01);
    EXPECT_FALSE(AesCipher::Open(kKey, changed)) << "byte " << i;
  }
  // This key has the right length, so the refusal comes from the tag check.
  auto otherKey = AesCipher::Open("fedcba9876543210fedcba9876543210", sealed);
  ASSERT_FALSE(otherKey);
  EXPECT_FALSE(otherKey.error().empty());
  // One byte below the 28 of nonce and tag, so it is refused by length; the next line is long
  // enough but its tag is read one byte too early.
  EXPECT_FALSE(AesCipher::Open(kKey, sealed.substr(0, 27)));
  EXPECT_FALSE(AesCipher::Open(kKey, sealed.substr(0, sealed.size() - 1)));
}

}  // namespace
}  // namespace platform::crypto
