/*
 * Checks that the opener picks the right editor for a category and passes the request on to it.
 * Each test opens a request, waits for the expected screen and reads the parameter that screen
 * holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/world/page_add_opener.h"
#include "services/world/world_building_edit_state_param.h"
#include "testing/feature_fixture.h"
#include "world/sheets/edit/sheet/state_world_building_edit.h"
#include "world/sheets/edit/sheet/state_world_character_edit.h"

namespace {

// A category's add cell opens the editor of a new page through the opener the sheets register at start-up.
class PageAdditionTest : public testhost::StoredContentFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(BootWithContentTables(Who::SampleUser)); }

  static PageAddRequest Request(int categoryKey) {
    PageAddRequest r;
    r.worldKey = 2801;
    // The list key follows the category, so category 2 expects 28012 and category 3 expects 28013.
    r.worldListKey = 28010 + categoryKey;
    r.categoryKey = categoryKey;
    r.categoryTitle = "지역";
    r.worldRole = eWorldRole::Creator;
    r.isAutoAdd = true;
    return r;
  }

  // Returns null when the screen does not appear or is of another type, so callers assert on it
  // first. The pointer belongs to the editor.
  template <class Editor>
  const WorldCharacterEditStateParam* Opened(const std::string& className) {
    if (!WaitForState(className)) return nullptr;
    Editor* editor = Current<Editor>();
    return editor ? editor->Param().get() : nullptr;
  }
};

TEST_F(PageAdditionTest, TheCharacterCategoryOpensTheCharacterEditorForANewPage) {
  ASSERT_TRUE(PageAddOpener::Open(gm(), Request(2)));
  const WorldCharacterEditStateParam* p = Opened<GameState::StateWorldCharacterEdit>("StateWorldCharacterEdit");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->world_key, 2801);
  EXPECT_EQ(p->world_list_key, 28012);
  EXPECT_FALSE(p->isEditMode);
  EXPECT_EQ(p->categoryKey, 2);
  EXPECT_EQ(p->worldRole, eWorldRole::Creator);
  EXPECT_TRUE(p->isAutoAdd);
}

TEST_F(PageAdditionTest, AnyOtherCategoryOpensTheWorldBuildingEditorToAddToIt) {
  ASSERT_TRUE(PageAddOpener::Open(gm(), Request(3)));
  // createType is read through the world-building parameter type, so the cast also proves that the
  // editor received that type.
  const auto* p = dynamic_cast<const WorldBuildingEditStateParam*>(
      Opened<GameState::StateWorldBuildingEdit>("StateWorldBuildingEdit"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->world_list_key, 28013);
  EXPECT_EQ(p->createType, eWorldDetailAddType::Add);
  EXPECT_EQ(p->title, "지역");
  EXPECT_EQ(p->categoryKey, 3);
}

}  // namespace
