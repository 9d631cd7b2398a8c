/*
 * Checks the encoder against fixed results and against PercentDecode.
 */
#include "platform/text/percent_encode.h"

#include <gtest/gtest.h>

#include "platform/text/percent_decode.h"

namespace platform::text {
namespace {

TEST(PercentEncodeTest, OnlyUnreservedCharactersStayAsTheyAre) {
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"", ""},
      {"Az09-_.~", "Az09-_.~"},
      {"a b", "a%20b"},
      {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
      {"+%/", "%2B%25%2F"},
      {"한", "%ED%95%9C"},
      {"\n\x7f", "%0A%7F"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
    // The round trip holds for a plus and a blank because they are encoded as "%2B" and "%20", so
    // the decoder meets no bare plus.
    EXPECT_EQ(PercentDecode(PercentEncode(c.text)), c.text) << "decoding gives the text back";
  }
}

}  // namespace
}  // namespace platform::text
