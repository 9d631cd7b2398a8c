/*
 * Checks the link readers with tables of inputs and expected results: Split for the address, Parse
 * for the pairs, Target for the world or book key, and ParseDecimalInt32 for the number itself.
 * The last test chains Parse into Target over generated text, the path a real link takes. No test
 * shares state with another, and the tables name the failing input through SCOPED_TRACE.
 */
#include "app/host/deep_link_query.h"

#include <gtest/gtest.h>

#include <random>

#include "app/host/e_home_module_action_type.h"
#include "content/tables/decimal_int32.h"

namespace {

TEST(DeepLinkQueryTest, SplitsAddressIntoPathWithQueryAndQuery) {
  struct Case {
    const char* url;
    const char* pathAndQuery;
    const char* query;
  };
  // Split leaves escapes alone, so "%7C" comes back unchanged. A missing path reads as "/", a
  // fragment is cut off, and text that is no link is kept whole while its query is still found.
  const Case cases[] = {
      {"https://link.example/abc?fm_from=ad&data=world_key%7C12", "/abc?fm_from=ad&data=world_key%7C12",
       "?fm_from=ad&data=world_key%7C12"},
      {"https://link.example?data=x", "/?data=x", "?data=x"},
      {"https://link.example/abc", "/abc", ""},
      {"https://link.example", "/", ""},
      {"https://link.example/a?b=1#frag", "/a?b=1", "?b=1"},
      {"not a link ?x=1", "not a link ?x=1", "?x=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const DeepLinkQuery::Address a = DeepLinkQuery::Split(c.url);
    EXPECT_EQ(a.pathAndQuery, c.pathAndQuery);
    EXPECT_EQ(a.query, c.query);
  }
}

TEST(DeepLinkQueryTest, ParsesPairsUnescapedWithTheLastValueOfARepeatedKey) {
  using Pairs = std::map<std::string, std::string>;
  struct Case {
    const char* query;
    Pairs pairs;
  };
  const Case cases[] = {
      {"?fm_from=ad%20campaign", {{"fm_from", "ad campaign"}}},
      {"?fm_from=a+b&data=world_key%7C12", {{"fm_from", "a b"}, {"data", "world_key|12"}}},
      {"??&&a=1&&?b", {{"a", "1"}, {"b", ""}}},
      {"?a=1=2", {{"a", "1=2"}}},
      {"?a=1&a=2", {{"a", "2"}}},
      {"?%E1%84%80=%ED%95%9C", {{"\xE1\x84\x80", "\xED\x95\x9C"}}},
      {"?bad=%G1%2", {{"bad", "%G1%2"}}},
      {"?=only", {{"", "only"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(DeepLinkQuery::Parse(c.query), c.pairs);
  }
}

TEST(DeepLinkQueryTest, TargetIsAWorldOrABookWithA32BitKey) {
  struct Case {
    const char* data;
    bool valid;
    eHomeModuleActionType action;
    int32_t key;
  };
  // 2147483647 is the largest key accepted, and one more is refused rather than wrapped. The other
  // refusals cover letters, a second bar, a missing number, a blank, an unknown prefix and a
  // missing bar.
  const Case cases[] = {
      {"world_key|12", true, eHomeModuleActionType::WorldView, 12},
      {"book_key|7", true, eHomeModuleActionType::NovelView, 7},
      {"world_key|-3", true, eHomeModuleActionType::WorldView, -3},
      {"book_key|2147483647", true, eHomeModuleActionType::NovelView, 2147483647},
      {"book_key|2147483648", false, {}, 0},
      {"book_key|abc", false, {}, 0},
      {"world_key|5|7", false, {}, 0},
      {"world_key|", false, {}, 0},
      {"world_key| 5", false, {}, 0},
      {"page_key|5", false, {}, 0},
      {"world_key12", false, {}, 0},
      {"", false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    const std::optional<DynamicLinkData> t = DeepLinkQuery::Target(c.data);
    // An ASSERT ends the whole test at the first mismatch, so the lines below read the target only
    // when one was expected and present.
    ASSERT_EQ(t.has_value(), c.valid);
    if (!t) continue;
    EXPECT_EQ(t->actionType, static_cast<int32_t>(c.action));
    EXPECT_EQ(t->targetKey, c.key);
  }
}

TEST(DeepLinkQueryTest, DecimalKeysAcceptOnlyASignAndDigits) {
  EXPECT_EQ(ParseDecimalInt32("12"), 12);
  EXPECT_EQ(ParseDecimalInt32("+12"), 12);
  EXPECT_EQ(ParseDecimalInt32("-2147483648"), INT32_MIN);
  // One sign at most, at least one digit and nothing around them; the last entry has digits only
  // but does not fit 32 bits.
  for (const char* bad : {"", "+", "-", "+-1", "1.5", "12a", " 1", "1 ", "0x10", "99999999999"})
    EXPECT_FALSE(ParseDecimalInt32(bad).has_value()) << bad;
}

// Links come from anyone: arbitrary bytes are read without a crash, and a target read back is well formed.
TEST(DeepLinkQueryTest, ArbitraryBytesNeverBreakTheReaders) {
  // The seed is fixed and the standard defines the generator's sequence, so a failure comes back
  // with the same texts on the next run.
  std::mt19937 random(20261226);
  const std::string alphabet = "?&=|%+#/:abcdefghworld_keybook_0123456789\x80\xff";
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    const int length = static_cast<int>(random() % 64);
    for (int k = 0; k < length; ++k) {
      // About one character in four is an arbitrary byte, zero included; the rest come from
      // separators, digits and key letters, so pairs and escapes turn up often.
      text += random() % 4 == 0 ? static_cast<char>(random() & 0xff) : alphabet[random() % alphabet.size()];
    }
    // The result is dropped on purpose: the call only has to return.
    DeepLinkQuery::Split(text);
    for (const auto& [key, value] : DeepLinkQuery::Parse(text)) {
      if (key != DeepLinkQuery::kDataKey) continue;
      if (auto t = DeepLinkQuery::Target(value)) {
        EXPECT_TRUE(value.starts_with("world_key|") || value.starts_with("book_key|"));
      }
    }
  }
}

}  // namespace
