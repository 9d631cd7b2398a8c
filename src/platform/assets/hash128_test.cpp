/*
 * Checks the hash against known MD5 values and its hex form in both directions, since cache file
 * names depend on that text parsing back to the same hash.
 */
#include "platform/assets/hash128.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Hash128Test, OfGivesTheMd5OfTheBytes) {
  // The last case passes its length so that the zero byte is hashed; as a plain literal it would
  // be the empty string again.
  const std::pair<std::string, std::string> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {std::string("\0", 1), "93b885adfe0da089cdf634904fd59f71"},
  };
  for (const auto& [bytes, hex] : cases) {
    SCOPED_TRACE(hex);
    const Hash128 hash = Hash128::Of(bytes);
    EXPECT_EQ(hash.ToString(), hex);
    EXPECT_EQ(Hash128::Parse(hex), hash);
  }
  // The first digits are the high half.
  EXPECT_EQ(Hash128::Of("abc").hi, 0x900150983cd24fb0u);
  EXPECT_EQ(Hash128::Of("abc").lo, 0xd6963f7d28e17f72u);
}

TEST(Hash128Test, ParseTakesEitherCaseAndWritesLowerCase) {
  // Upper and lower case are mixed within one text, and the digits cross from the high half into
  // the low one.
  const std::optional<Hash128> hash = Hash128::Parse("0123456789ABCDEFabcdef0123456789");
  ASSERT_TRUE(hash.has_value());
  EXPECT_EQ(hash->ToString(), "0123456789abcdefabcdef0123456789");
  EXPECT_TRUE(Hash128::Parse(std::string(32, '0'))->IsZero());
}

TEST(Hash128Test, ParseRefusesAnythingButExactly32HexDigits) {
  // The first three have the wrong length. The others are exactly 32 characters long, so the digit
  // check has to refuse them.
  const std::string bad[] = {
      "",
      std::string(31, 'a'),
      std::string(33, 'a'),
      "0x" + std::string(30, 'a'),
      std::string(31, 'a') + "g",
      std::string(31, 'a') + " ",
      " " + std::string(31, 'a'),
      std::string(16, 'a') + "-" + std::string(15, 'a'),
      std::string(31, 'a') + std::string("\0", 1),
  };
  for (const std::string& text : bad) EXPECT_FALSE(Hash128::Parse(text).has_value()) << text;
}

}  // namespace
}  // namespace platform
