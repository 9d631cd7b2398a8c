/*
 * Checks the age and height unit through its built view: typing goes into the inputs by their
 * object names, and the results are read from the record's pairs, the counters and the unit's
 * getters.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_agen_height_edit.h"

#include <gtest/gtest.h>

#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"
#include "world/sheets/edit/units/edit_unit_test_support.h"

namespace {

using sheets_test::Pairs;
using sheets_test::PairsOf;
using sheets_test::Record;
using UI::UI_ContentsUnit_Character_AgenHeight_Edit;

using AgeHeightEditTest = sheets_test::UnitFixture<UI_ContentsUnit_Character_AgenHeight_Edit, testhost::FeatureFixture>;

TEST_F(AgeHeightEditTest, AFixedComponentShowsNeitherDragHandleNorDeleteButton) {
  struct Case {
    int rootType;
    bool shown;
  };
  // The last case goes back to 0 on the same view, which shows that the controls are hidden again
  // after having been shown.
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{0, false}}) {
    SCOPED_TRACE(c.rootType);
    unit_->Set(Record(3, {}, c.rootType), 2, "");
    EXPECT_EQ(unit_->goHandleHolder->activeSelf(), c.shown);
    EXPECT_EQ(unit_->btnDelete->gameObject().activeSelf(), c.shown);
  }
}

TEST_F(AgeHeightEditTest, EachInputWritesItsOwnPairAndCounter) {
  auto r = Record(3, {});
  unit_->Set(r, 2, "");
  EXPECT_EQ(PairsOf(*r), (Pairs{{"age", ""}, {"height", ""}}));
  // Binding has just added two empty pairs to the record, and that alone must not count as a
  // change.
  EXPECT_FALSE(unit_->HasDifference());
  EXPECT_EQ(unit_->txtAge->text, TxtMgr::Get("Component_View_Basic_01"));
  EXPECT_EQ(unit_->txtHeight->text, TxtMgr::Get("Component_View_Basic_02"));
  EXPECT_EQ(unit_->inptAge->PlaceHolderText(), TxtMgr::Get("Placeholder_11"));

  ASSERT_TRUE(Type(At("InptHeight"), "172cm"));
  EXPECT_EQ(PairsOf(*r), (Pairs{{"age", ""}, {"height", "172cm"}}));
  EXPECT_EQ(unit_->txtHeightCount->text, "5/10");
  EXPECT_EQ(unit_->txtAgeCount->text, "0/10");
  ASSERT_TRUE(Type(At("InptAge"), "천 살 넘음 🐉🐉🐉"));
  EXPECT_EQ(unit_->Age(), "천 살 넘음 🐉") << "cut at ten units, the second dragon dropped whole";
  // The Korean text with its spaces takes 7 units and each dragon 2: one dragon makes 9, a second
  // would make 11, over the limit of 10.
  EXPECT_EQ(unit_->txtAgeCount->text, "9/10");
  EXPECT_EQ(r->contentList[0].value, unit_->Age());
  EXPECT_EQ(unit_->Height(), "172cm");
  EXPECT_TRUE(unit_->HasDifference());
}

TEST_F(AgeHeightEditTest, AStoredAgeAloneReadsAnEmptyHeightAndTypingItAppendsThePair) {
  auto r = Record(3, {{"age", "17"}});
  unit_->Set(r, 2, "");
  EXPECT_EQ(unit_->Age(), "17");
  EXPECT_EQ(unit_->Height(), "");
  EXPECT_EQ(unit_->txtAgeCount->text, "2/10");
  ASSERT_TRUE(Type(At("InptHeight"), "160"));
  // The stored age keeps pair 0 and its value; the height is appended behind it, not written over
  // it.
  EXPECT_EQ(PairsOf(*r), (Pairs{{"age", "17"}, {"height", "160"}}));
}

}  // namespace
