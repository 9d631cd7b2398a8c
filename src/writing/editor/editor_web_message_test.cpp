/*
 * Checks the message parser and its value readers, mostly through tables of input and expected
 * result. Each table mixes accepted texts with ones just outside the rules, so a reader that grows
 * more lenient fails here. SCOPED_TRACE puts the input of the failing row into the message.
 */
#include "writing/editor/editor_web_message.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(EditorWebMessage, SplitsAtTheFirstSeparatorOnly) {
  struct Case {
    const char* text;
    std::optional<EditorWebMessage> expected;
  } cases[] = {
      {"check", EditorWebMessage{"check", ""}},
      {"content::a::b", EditorWebMessage{"content", "a::b"}},
      {"url::", EditorWebMessage{"url", ""}},
      {"::value", EditorWebMessage{"", "value"}},
      {"cmd::Save", EditorWebMessage{"cmd", "Save"}},
      {"", std::nullopt},
      {"checked", std::nullopt},
      {"ua=Mozilla/5.0", std::nullopt},
      {"content:a", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<EditorWebMessage> got = EditorWebMessage::Parse(c.text);
    // An assertion, since the lines below dereference both optionals; a mismatch ends the test
    // before they do.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    // The flag is not compared here: the expected "check" leaves handshake false, and the checks
    // after the loop cover it.
    EXPECT_EQ(got->key, c.expected->key);
    EXPECT_EQ(got->value, c.expected->value);
  }
  EXPECT_TRUE(EditorWebMessage::Parse("check")->IsCheck());
  // Only the whole text is the handshake's answer.
  for (const char* text : {"check::", "check::check", "cmd::check"})
    EXPECT_FALSE(EditorWebMessage::Parse(text)->IsCheck()) << text;
}

TEST(EditorWebMessage, TitlesAreUtf8BytesOrEmpty) {
  // 256 and -1 sit just outside a byte's range. "[72,,105]" has an empty item between its commas,
  // which refuses the title as a whole.
  struct Case {
    const char* value;
    std::string title;
  } cases[] = {
      {"[72,105]", "Hi"},
      {"[ 72 , 105 ]", "Hi"},
      {"[237,149,156,234,184,128]", "한글"},
      {"[240,159,140,153]", "\xF0\x9F\x8C\x99"},
      {"", ""},
      {"[]", ""},
      {"[256]", ""},
      {"[-1]", ""},
      {"x", ""},
      {"[72,,105]", ""},
      {"[72,x]", ""},
      // A lone continuation byte and a cut sequence are not UTF-8.
      {"[128]", ""},
      {"[237,149]", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(EditorWebMessage::DecodeTitle(c.value), c.title);
  }
}

TEST(EditorWebMessage, IntegersTakeASignAndWhiteSpaceElseNothing) {
  // "1.5" and "12a" start with digits but do not end with them, so the unread rest refuses them.
  // 99999999999 is above the int32_t maximum of 2147483647.
  struct Case {
    const char* value;
    std::optional<int32_t> number;
  } cases[] = {
      {"12", 12},
      {" -3 ", -3},
      {"+7", 7},
      {"0", 0},
      {"", std::nullopt},
      {"1.5", std::nullopt},
      {"12a", std::nullopt},
      {"99999999999", std::nullopt},
      {"+-1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(EditorWebMessage::ReadInt(c.value), c.number);
  }
  EXPECT_EQ(EditorWebMessage::ReadIntOrZero("x"), 0);
}

TEST(EditorWebMessage, BooleansAreTrueInAnyCaseOnly) {
  EXPECT_TRUE(EditorWebMessage::ReadBool("true"));
  EXPECT_TRUE(EditorWebMessage::ReadBool("TRUE"));
  EXPECT_FALSE(EditorWebMessage::ReadBool("false"));
  EXPECT_FALSE(EditorWebMessage::ReadBool("1"));
  // White space is not trimmed here, unlike in ReadInt.
  EXPECT_FALSE(EditorWebMessage::ReadBool(" true"));
}

TEST(EditorWebMessage, ListsKeepPositionsOrSkipEmptyItems) {
  using List = std::vector<std::string>;
  EXPECT_EQ(EditorWebMessage::ReadList("a;;b;", true), (List{"a", "b"}));
  // The second and fourth items are empty: one lies between the two semicolons, the other after
  // the last.
  EXPECT_EQ(EditorWebMessage::ReadList("a;;b;", false), (List{"a", "", "b", ""}));
  // An empty text has no items at all, while ";" has two empty ones, which skipEmpty removes in
  // the next line.
  EXPECT_EQ(EditorWebMessage::ReadList("", false), List{});
  EXPECT_EQ(EditorWebMessage::ReadList(";", true), List{});
}

}  // namespace
