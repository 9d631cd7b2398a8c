/*
 * Types into the bound text unit and checks that input, box and unit change height together while
 * the record and both counters follow the text.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_text_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "app/controls/zr_input_field.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"
#include "world/sheets/edit/units/edit_unit_test_support.h"

namespace {

using sheets_test::Pairs;
using sheets_test::PairsOf;
using sheets_test::Record;
using UI::UI_ContentsUnit_Character_Text_Edit;

using TextEditTest = sheets_test::UnitFixture<UI_ContentsUnit_Character_Text_Edit, testhost::FeatureFixture>;

// Heights are compared with those measured before typing, so the test needs no fixed line height.
// Whatever the input gains, box and unit must gain exactly, and one short line must bring both
// back to the start.
TEST_F(TextEditTest, ThreeLinesGrowTheUnitByTheInputsExtraHeightAndDeletingShrinksIt) {
  auto r = Record(8, {});
  unit_->Set(r, 3, "");
  EXPECT_EQ(PairsOf(*r), (Pairs{{"content", ""}}));
  const float unitHeight = unit_->transform().sizeDelta.y;
  const float boxHeight = unit_->rtInptRoot->sizeDelta.y;
  const float inputHeight = unit_->inptContents->transform().sizeDelta.y;

  ASSERT_TRUE(Type(At("RtInptRoot/InptContents"), "첫째 줄\n둘째 줄\n셋째 줄 \"따옴표\"\n넷째 줄"));
  // Sizing happens in Update, so frames have to pass before the heights are read.
  host().RunFrames(2);
  const float grown = unit_->inptContents->transform().sizeDelta.y - inputHeight;
  ASSERT_GT(grown, 0.f);
  EXPECT_FLOAT_EQ(unit_->rtInptRoot->sizeDelta.y, boxHeight + grown);
  EXPECT_FLOAT_EQ(unit_->transform().sizeDelta.y, unitHeight + grown);
  EXPECT_EQ(unit_->transform().sizeDelta, unit_->editElmnt.rtMove->sizeDelta);
  EXPECT_EQ(r->contentList[0].value, "첫째 줄\n둘째 줄\n셋째 줄 \"따옴표\"\n넷째 줄");

  ASSERT_TRUE(Type(At("RtInptRoot/InptContents"), "한 줄"));
  host().RunFrames(2);
  EXPECT_FLOAT_EQ(unit_->rtInptRoot->sizeDelta.y, boxHeight);
  EXPECT_FLOAT_EQ(unit_->transform().sizeDelta.y, unitHeight);
  // The two syllables and the space between them make 3.
  EXPECT_EQ(unit_->txtCount1->text, "3/1000");
  EXPECT_EQ(unit_->txtCount2->text, "3/1000");
}

}  // namespace
