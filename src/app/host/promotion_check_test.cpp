/*
 * Checks the stored promotion list in both directions against literal JSON. Each row of the
 * reading table says whether its text is readable and, if so, which key and day pairs come out.
 * Writing is compared as exact text, so member order and spacing count too.
 */
#include "app/host/promotion_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PromotionCheckTest, AStoredListReadsBackAndADamagedOneIsAnError) {
  struct Case {
    const char* name;
    std::string text;
    bool readable;
    std::vector<std::pair<int32_t, int32_t>> checks;
  };
  // The key rows sit on the edges of int32_t: 2147483647 is read, one more is refused, and so is
  // -2147483649, one below the minimum.
  const Case cases[] = {
      {"two checks", R"({"datas":[{"key":1,"day":26},{"key":3,"day":20}]})", true, {{1, 26}, {3, 20}}},
      {"no checks", R"({"datas":[]})", true, {}},
      {"members in any order, others ignored", R"({"x":0,"datas":[{"day":5,"note":"a","key":-2}]})", true, {{-2, 5}}},
      {"the largest key", R"({"datas":[{"key":2147483647,"day":1}]})", true, {{2147483647, 1}}},
      {"a key past the range", R"({"datas":[{"key":2147483648,"day":1}]})", false, {}},
      {"a key below the range", R"({"datas":[{"key":-2147483649,"day":1}]})", false, {}},
      {"a fractional day", R"({"datas":[{"key":1,"day":1.5}]})", false, {}},
      {"a day as text", R"({"datas":[{"key":1,"day":"1"}]})", false, {}},
      {"a missing day", R"({"datas":[{"key":1}]})", false, {}},
      {"a check that is no object", R"({"datas":[1]})", false, {}},
      {"datas no list", R"({"datas":{"key":1,"day":1}})", false, {}},
      {"no datas", R"({})", false, {}},
      {"no object", R"([{"key":1,"day":1}])", false, {}},
      {"no JSON", "datas", false, {}},
      {"empty", "", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = PromotionCheck::ReadList(c.text);
    // A mismatch leaves the test here, before a failed result could be dereferenced below.
    ASSERT_EQ(list.ok(), c.readable);
    if (!c.readable) continue;
    // PromotionCheck declares no comparison, so its entries are copied into pairs, which compare
    // by value.
    std::vector<std::pair<int32_t, int32_t>> read;
    for (const PromotionCheck& check : *list) read.emplace_back(check.key, check.day);
    EXPECT_EQ(read, c.checks);
  }
}

TEST(PromotionCheckTest, AListIsWrittenAsThePopupWritesIt) {
  EXPECT_EQ(PromotionCheck::WriteList({{1, 26}, {3, 20}}), R"({"datas":[{"key":1,"day":26},{"key":3,"day":20}]})");
  // The empty list must stay a list, since ReadList refuses any other type for datas.
  EXPECT_EQ(PromotionCheck::WriteList({}), R"({"datas":[]})");
}

}  // namespace
