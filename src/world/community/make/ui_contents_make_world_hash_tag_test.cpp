/*
 * Checks the hashtag picker in a test scene: how tags split into rows, and how the tap handler's
 * answer governs a chip's look. A picker is built from its template under the scene root, filled
 * through InitContents, then examined through its rows and items or tapped through the scene.
 */
#include "world/community/make/ui_contents_make_world_hash_tag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_host.h"
#include "world/community/make/ui_contents_unit_make_world_hash_tag_item.h"
#include "world/community/make/ui_contents_unit_make_world_hash_tag_row.h"

namespace {

using UI::UI_Contents_MakeWorld_HashTag;
using UI::UI_ContentsUnit_MakeWorld_HashTagItem;

// Keys start at 10, so Tags(4) has keys 10 to 13 but names numbered 0 to 3, which keeps a key from
// passing for an index.
std::vector<WorldTagListStructure> Tags(int n) {
  std::vector<WorldTagListStructure> tags(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    tags[static_cast<size_t>(i)].c_world_tag_key = 10 + i;
    tags[static_cast<size_t>(i)].tag_nm = "태그" + std::to_string(i);
  }
  return tags;
}

class HashTagPickerTest : public ::testing::Test {
 protected:
  // The scene owns the adopted picker; the returned pointer is borrowed.
  UI_Contents_MakeWorld_HashTag* Make() {
    platform::GameObject* go = host_.runtime().scene().root().Adopt(UI_Contents_MakeWorld_HashTag::BuildTemplate());
    return go->GetComponent<UI_Contents_MakeWorld_HashTag>();
  }
  // Counts active chips rather than items, so the places a short row leaves hidden do not count: 7
  // tags read as 3, 3, 1.
  static std::vector<int> ShownChips(UI_Contents_MakeWorld_HashTag* picker) {
    std::vector<int> perRow;
    for (auto* row : picker->rows) {
      int shown = 0;
      for (auto* item : row->items) shown += item->gameObject().activeSelf() ? 1 : 0;
      perRow.push_back(shown);
    }
    return perRow;
  }
  testhost::TestHost host_;
};

TEST_F(HashTagPickerTest, TagsGoInRowsOfThreeAndTheTemplateHides) {
  struct Case {
    const char* name;
    int tags;
    std::vector<int> perRow;
  } const cases[] = {
      {"seven", 7, {3, 3, 1}},
      {"three", 3, {3}},
      {"none", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new picker for each case keeps the rows of one case out of the next one's counts.
    UI_Contents_MakeWorld_HashTag* picker = Make();
    picker->InitContents(Tags(c.tags), [](int32_t) { return false; });
    EXPECT_EQ(ShownChips(picker), c.perRow);
    EXPECT_FALSE(picker->hashTagRowUnit->gameObject().activeSelf());
  }
}

TEST_F(HashTagPickerTest, TheHandlerDecidesWhetherAChipToggles) {
  UI_Contents_MakeWorld_HashTag* picker = Make();
  bool refuse = false;
  std::vector<int> heard;
  // Returning true refuses the tap and false lets the chip toggle. refuse is captured by reference
  // so that the answer can change between taps.
  picker->InitContents(Tags(4), [&](int32_t key) {
    heard.push_back(key);
    return refuse;
  });
  // Key 11 belongs to the second chip; the -1 entries match no tag.
  picker->InitStateParamData(std::vector<int32_t>{11, -1, -1});
  UI_ContentsUnit_MakeWorld_HashTagItem* first = picker->rows[0]->items[0];
  UI_ContentsUnit_MakeWorld_HashTagItem* second = picker->rows[0]->items[1];
  EXPECT_FALSE(first->IsOn());
  EXPECT_TRUE(second->IsOn()) << "marked from the slots";
  ASSERT_EQ(host_.runtime().scene().Tap(&first->gameObject()), platform::TapResult::Clicked);
  EXPECT_TRUE(first->IsOn());
  refuse = true;
  ASSERT_EQ(host_.runtime().scene().Tap(&second->gameObject()), platform::TapResult::Clicked);
  EXPECT_TRUE(second->IsOn()) << "a refused tap leaves the look";
  // The handler hears the refused tap as well, so both keys are listed, in tap order.
  EXPECT_EQ(heard, (std::vector<int>{10, 11}));
  EXPECT_EQ(first->txtOn->text, "# 태그0");
  EXPECT_FLOAT_EQ(first->rtRoot->sizeDelta.x, first->txtOn->preferredWidth() + 23);
}

}  // namespace
