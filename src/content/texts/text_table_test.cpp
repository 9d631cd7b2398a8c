/*
 * Exercises the text table through its public calls: growth, case folding, adding against
 * replacing, and reuse after Clear. Key and Text derive both strings from a number, so the growth
 * test can work out the expected text again without keeping a copy.
 */
#include "content/texts/text_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

std::string Key(int i) { return "Popup_Key_" + std::to_string(i); }
// About 50 bytes each, so 5000 of them come to some 250 KB and spread over many arena blocks.
std::string Text(int i) { return "본문 " + std::to_string(i) + std::string(40, 'x'); }

TEST(TextTableTest, ManyKeysStayFoundAndInPlaceAsTheTableGrows) {
  TextTable table;
  constexpr int kKeys = 5000;  // many arena blocks and index doublings
  std::vector<const char*> firstTexts;
  for (int i = 0; i < kKeys; ++i) {
    ASSERT_TRUE(table.TryAdd(Key(i), Text(i)));
    // Keeps the address of the characters, not the pointer that Find returns, which is good only
    // until the next change.
    firstTexts.push_back(table.Find(Key(i))->data());
  }
  EXPECT_EQ(table.size(), static_cast<size_t>(kKeys));
  for (int i = 0; i < kKeys; ++i) {
    std::string asked = Key(i);
    // The cast matters because toupper is undefined for a negative char.
    for (char& c : asked) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string_view* text = table.Find(asked);
    ASSERT_NE(text, nullptr) << asked;
    EXPECT_EQ(*text, Text(i));
    EXPECT_EQ(text->data(), firstTexts[i]) << "a stored text moved";
  }
  // A prefix shared by all the keys, then the first number not added: neither may match a
  // neighbour.
  EXPECT_EQ(table.Find("Popup_Key_"), nullptr);
  EXPECT_EQ(table.Find(Key(kKeys)), nullptr);
}

TEST(TextTableTest, KeysDifferingOnlyInCaseAreOneKey) {
  const struct {
    const char* name;
    bool set;  // Set rather than TryAdd for the second
    const char* expected;
  } cases[] = {
      {"TryAdd keeps the first", false, "first"},
      {"Set replaces", true, "second"},
  };
  for (const auto& c : cases) {
    TextTable table;
    EXPECT_TRUE(table.TryAdd("Title_Main", "first"));
    if (c.set) {
      table.Set("TITLE_main", "second");
    } else {
      EXPECT_FALSE(table.TryAdd("TITLE_main", "second")) << c.name;
    }
    EXPECT_EQ(table.size(), 1u) << c.name;
    // A third spelling, so the lookup has to fold the case and cannot match either key as written.
    ASSERT_NE(table.Find("title_MAIN"), nullptr) << c.name;
    EXPECT_EQ(*table.Find("title_MAIN"), c.expected) << c.name;
  }
}

TEST(TextTableTest, OnlyAsciiLettersFold) {
  TextTable table;
  table.TryAdd("Ä_한글_Key", "text");
  ASSERT_NE(table.Find("Ä_한글_key"), nullptr);
  EXPECT_EQ(table.Find("ä_한글_key"), nullptr);  // a non-ASCII capital is its own byte sequence
  // An empty key takes no arena bytes but is still an entry of its own.
  table.TryAdd("", "empty key");
  ASSERT_NE(table.Find(""), nullptr);
  EXPECT_EQ(*table.Find(""), "empty key");
}

TEST(TextTableTest, EveryByteFoldsOnlyWhenAnAsciiCapital) {
  // The byte sits in a whole eight-byte word of the key, then in its short tail.
  for (size_t at : {3u, 12u}) {
    // 14 bytes make one whole word and a tail of six: index 3 falls in the word and index 12 in
    // the tail, so both ways of folding are tried.
    auto key = [at](int c) {
      std::string k(14, '_');
      k[at] = static_cast<char>(c);
      return k;
    };
    TextTable table;
    // Counts upward, so 'A' (65) goes in before 'a' (97), and the small letter is refused as a
    // duplicate.
    for (int c = 0; c < 256; ++c) table.TryAdd(key(c), std::to_string(c));
    EXPECT_EQ(table.size(), 256u - 26u) << at;  // each small letter meets its capital, added first
    for (int c = 0; c < 256; ++c) {
      const bool small = c >= 'a' && c <= 'z';
      const std::string_view* text = table.Find(key(c));
      ASSERT_NE(text, nullptr) << at << " " << c;
      // Asking for 'b' gives "66", the text stored for 'B'.
      EXPECT_EQ(*text, std::to_string(small ? c - 'a' + 'A' : c)) << at << " " << c;
    }
  }
}

TEST(TextTableTest, ClearEmptiesTheTableForReuse) {
  TextTable table;
  table.TryAdd("a", "1");
  table.Clear();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_EQ(table.Find("a"), nullptr);
  // Must succeed though "a" was there before, and has to build the index anew.
  EXPECT_TRUE(table.TryAdd("A", "2"));
  EXPECT_EQ(*table.Find("a"), "2");
}

}  // namespace
