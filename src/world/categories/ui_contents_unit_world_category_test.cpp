/*
 * Checks one category row against a running host: filling it, tapping it and switching its top
 * line. A single row is refilled for each case, as a scrolling list would do, so the cases also
 * show that nothing from an earlier row stays behind.
 */
#include "world/categories/ui_contents_unit_world_category.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/messages/world_home_messages.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_ContentsUnit_World_Category;

class WorldCategoryRowTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    // The canvas takes over the tree, so row_ is a plain pointer that must not be deleted here.
    row_ = gm().UICanvas()
               ->Adopt(UI_ContentsUnit_World_Category::BuildTemplate())
               ->GetComponent<UI_ContentsUnit_World_Category>();
    row_->InitAfterCreation(&gm());
  }
  UI_ContentsUnit_World_Category* row_ = nullptr;
};

TEST_F(WorldCategoryRowTest, ARowShowsItsNumberAndTitleAndReportsItsCategory) {
  std::vector<std::string> heard;
  // The handler is set once, before any row arrives, and must survive every refill.
  row_->onClick = [&](int key, const std::string& name, int kind) {
    heard.push_back(std::to_string(key) + " " + name + " " + std::to_string(kind));
  };
  struct Case {
    int num;
    int key;
    int kind;
    const char* title;
    const char* number;
  } const cases[] = {{1, 301, 2, "인물", "1."}, {12, 302, 5, "장소 🏰", "12."}, {0, 303, 1, "", "0."}};
  // Number 12 becomes "12.", and 0 is still printed as "0." and not left out.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto category = std::make_shared<WorldCategoryStructure>();
    category->num = c.num;
    category->world_list_key = c.key;
    category->catalog_key = c.kind;
    category->title = c.title;
    auto row = std::make_shared<UI::CellDataContainer>();
    row->SetData(category);
    row_->OnUpdateScroll(c.num, row, &gm());
    EXPECT_EQ(row_->textNumber->text, c.number);
    EXPECT_EQ(row_->textTitle->text, c.title);
    ASSERT_EQ(host().Tap(&row_->btnMain->gameObject()), platform::TapResult::Clicked);
  }
  // The empty title of key 303 leaves two spaces between the key and the kind.
  EXPECT_EQ(heard, (std::vector<std::string>{"301 인물 2", "302 장소 🏰 5", "303  1"}));

  // A container without data must reset key to -1, so the row no longer names category 303, and
  // must log the index it was given, 4.
  row_->OnUpdateScroll(4, std::make_shared<UI::CellDataContainer>(), &gm());
  EXPECT_EQ(row_->key, -1);
  EXPECT_TRUE(host().log().ContainsError("[4]: invalid data!"));

  row_->ActiveTopLine(true);
  EXPECT_TRUE(row_->objTopLine->activeSelf());
  row_->ActiveTopLine(false);
  EXPECT_FALSE(row_->objTopLine->activeSelf());
}

}  // namespace
