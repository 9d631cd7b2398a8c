/*
 * Covers both layouts of the labelled text: the first for how pairs are filled and appended, the
 * second for its two boxes and its own texts. Each test binds a record, types into an input found
 * by its path and compares the record's pairs with what is shown.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_title_text_a_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"
#include "world/sheets/edit/units/edit_unit_test_support.h"
#include "world/sheets/edit/units/ui_contents_unit_character_title_text_b_edit.h"

namespace {

using sheets_test::Pairs;
using sheets_test::PairsOf;
using sheets_test::Record;
using UI::UI_ContentsUnit_Character_TitleTextA_Edit;
using UI::UI_ContentsUnit_Character_TitleTextB_Edit;

using TitleTextAEditTest =
    sheets_test::UnitFixture<UI_ContentsUnit_Character_TitleTextA_Edit, testhost::FeatureFixture>;
using TitleTextBEditTest =
    sheets_test::UnitFixture<UI_ContentsUnit_Character_TitleTextB_Edit, testhost::FeatureFixture>;

// Starts with a record that has no title pair, which must read as an empty label and gain the pair
// only when one is typed.
TEST_F(TitleTextAEditTest, ALabelTypedOnTextOnlyContentsIsAppendedAsTheSecondPair) {
  auto r = Record(9, {{"content", "검은 숲의 규칙"}});
  unit_->Set(r, 3, "");
  EXPECT_EQ(unit_->inptContents->Text(), "검은 숲의 규칙");
  EXPECT_EQ(unit_->inptTitle->Text(), "");
  ASSERT_TRUE(Type(At("InptTitle"), "규칙 🌲"));
  EXPECT_EQ(PairsOf(*r), (Pairs{{"content", "검은 숲의 규칙"}, {"title", "규칙 🌲"}}));
  // Two syllables, a space and the tree make 5 and not 4, because the tree counts as two UTF-16
  // units. The text's 8 are six syllables and two spaces.
  EXPECT_EQ(unit_->txtTitleCount1->text, "5/20");
  EXPECT_EQ(unit_->txtCount1->text, "8/1000");
  EXPECT_TRUE(unit_->HasDifference());

  // Rebinding the same unit to an empty record adds both pairs, yet HasDifference() must stay
  // false, as nothing has been typed.
  auto fresh = Record(9, {});
  unit_->Set(fresh, 3, "");
  EXPECT_EQ(PairsOf(*fresh), (Pairs{{"content", ""}, {"title", ""}}));
  EXPECT_EQ(unit_->inptContents->Text(), "") << "nothing of the last record stays";
  EXPECT_EQ(unit_->inptTitle->PlaceHolderText(), TxtMgr::Get("Txt_Component_Placeholder"));
  EXPECT_FALSE(unit_->HasDifference());
}

// Typing three lines must stretch both boxes to one height and the unit with them, while the
// untouched label stays an empty pair.
TEST_F(TitleTextBEditTest, BothBoxesFollowTheGrowingTextAndTheLabelHasItsOwnPlaceholder) {
  auto r = Record(10, {});
  unit_->Set(r, 2, "");
  EXPECT_EQ(unit_->inptTitle->PlaceHolderText(), TxtMgr::Get("Txt_Component_Placeholder_Title"));
  EXPECT_EQ(unit_->txtSub->text, TxtMgr::Get("Component_TextField_B_Text_01"));
  const float box = unit_->rtInptRoot01->sizeDelta.y;
  const float unitHeight = unit_->transform().sizeDelta.y;
  ASSERT_TRUE(Type(At("RtInptRoot/InptContents"), "하나\n둘\n셋"));
  // The boxes are resized in Update, so they are measured only after frames have run.
  host().RunFrames(2);
  const float grown = unit_->rtInptRoot01->sizeDelta.y - box;
  ASSERT_GT(grown, 0.f);
  EXPECT_FLOAT_EQ(unit_->rtInptRoot02->sizeDelta.y, unit_->rtInptRoot01->sizeDelta.y);
  EXPECT_GT(unit_->transform().sizeDelta.y, unitHeight);
  EXPECT_EQ(PairsOf(*r), (Pairs{{"content", "하나\n둘\n셋"}, {"title", ""}}));
}

}  // namespace
