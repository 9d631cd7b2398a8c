/*
 * Checks the encoder against fixed pairs, the decoder as its inverse, and the decoder's refusals.
 */
#include "platform/crypto/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::crypto {
namespace {

TEST(Base64Test, EncodesTheRfcVectors) {
  // The last pair passes its length because the bytes hold a zero; it splits into 63, 63, 56 and
  // 0, so it also reaches the "/" end of the alphabet.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xff\xfe\x00", 3), "//4A"},
  };
  for (const auto& [bytes, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes);
  }
}

TEST(Base64Test, RoundTripsEveryByteValue) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  // 37 leaves 1 when divided by 3, so successive lengths cycle through the encoder's three
  // endings: no padding, one "=" and two.
  for (size_t n = 0; n <= all.size(); n += 37)
    EXPECT_EQ(Base64::Decode(Base64::Encode(all.substr(0, n))), all.substr(0, n));
}

TEST(Base64Test, RefusesTextThatIsNotStrictBase64) {
  const char* bad[] = {
      "Zg",        // no padding
      "Zg=",       // short
      "Z===",      // too much padding
      "====",      //
      "Zg==Zm8=",  // padding in the middle
      "Zm 9v",     // blank
      "Zm9v\n",    // line break
      "Zm-v",      // URL-safe alphabet
      "Zh==",      // unused bits set
      "Zm9=",      //
      "한글한",    // not ASCII
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    auto decoded = Base64::Decode(text);
    // error() is read only after this assertion has shown that there is one.
    ASSERT_FALSE(decoded.ok());
    EXPECT_FALSE(decoded.error().empty());
  }
}

}  // namespace
}  // namespace platform::crypto
