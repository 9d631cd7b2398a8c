#include "content/tables/table_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TableDictionaryTest, KeysThatShareSlotsAreAllFoundInAddedOrder) {
  // Ids a multiple of a power of two apart land on one slot of a small index and must probe past each other.
  std::vector<int32_t> keys;
  for (int32_t i = 0; i < 300; ++i) keys.push_back((i % 2 ? -1 : 1) * i * 1024);
  keys.push_back(INT32_MIN);
  keys.push_back(INT32_MAX);
  TableDictionary<int32_t, int> d;
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_TRUE(d.TryAdd(keys[i], static_cast<int>(i)));
  EXPECT_FALSE(d.TryAdd(1024 * 2, -1));  // the first entry stays
  ASSERT_EQ(d.size(), keys.size());
  size_t i = 0;
  for (const auto& [key, value] : d) {
    EXPECT_EQ(key, keys[i]);
    EXPECT_EQ(value, static_cast<int>(i));
    ASSERT_NE(d.Find(key), nullptr);
    EXPECT_EQ(*d.Find(key), static_cast<int>(i));
    ++i;
  }
  EXPECT_FALSE(d.Contains(1));
  EXPECT_EQ(d.Get(1), 0);
}

TEST(TableDictionaryTest, GetOrAddAddsOnceAndClearStartsOver) {
  TableDictionary<std::string, std::vector<int>> d;
  EXPECT_FALSE(d.Contains("눈"));
  d.GetOrAdd("눈").push_back(1);
  d.GetOrAdd("코").push_back(2);
  d.GetOrAdd("눈").push_back(3);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(*d.Find("눈"), (std::vector<int>{1, 3}));
  d.Clear();
  EXPECT_TRUE(d.empty());
  EXPECT_EQ(d.Find("눈"), nullptr);
  d.GetOrAdd("눈");
  EXPECT_EQ(d.size(), 1u);
}

}  // namespace
