/*
 * Types into the name and introduction units and checks the text, the counter and the record
 * together. A typed value goes from the input into pair 0 and the counter in one step, so the
 * three are compared after each entry. Binding, unbinding and rebinding are covered as well, since
 * one unit serves several records in turn. The last two tests cover how the sheet's category
 * enters the sub line and the title.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_name_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"
#include "world/sheets/edit/units/edit_unit_test_support.h"
#include "world/sheets/edit/units/ui_contents_unit_character_word_edit.h"

namespace {

using sheets_test::Pairs;
using sheets_test::PairsOf;
using sheets_test::Record;
using UI::UI_ContentsUnit_Character_Name_Edit;
using UI::UI_ContentsUnit_Character_Word_Edit;

using NameEditTest = sheets_test::UnitFixture<UI_ContentsUnit_Character_Name_Edit, testhost::FeatureFixture>;
using WordEditTest = sheets_test::UnitFixture<UI_ContentsUnit_Character_Word_Edit, testhost::FeatureFixture>;

// Binding an empty record writes the "name" pair with an empty value and takes that as the
// baseline. Differences are judged by content, so typing and then deleting brings the unit back to
// unchanged, though still invalid.
TEST_F(NameEditTest, ANewNameIsWrittenEmptyAndIsInvalidUntilTyped) {
  auto r = Record(2, {});
  unit_->Set(r, 2, "");
  EXPECT_EQ(PairsOf(*r), (Pairs{{"name", ""}}));
  EXPECT_FALSE(unit_->HasDifference()) << "the defaults are the baseline";
  EXPECT_FALSE(unit_->IsValid());
  EXPECT_TRUE(unit_->IsNecessary());
  EXPECT_EQ(unit_->txtCount->text, "0/20");

  ASSERT_TRUE(Type(At("Inpt"), "리"));
  EXPECT_TRUE(unit_->IsValid());
  EXPECT_TRUE(unit_->HasDifference());
  EXPECT_EQ(unit_->Value(), "리");
  ASSERT_TRUE(Type(At("Inpt"), ""));
  EXPECT_FALSE(unit_->HasDifference()) << "typed and deleted again is no change";
  EXPECT_FALSE(unit_->IsValid());
}

TEST_F(NameEditTest, TypedNamesAreWrittenAndCountedInUtf16UnitsUpToTheLimit) {
  struct Case {
    std::string typed;
    std::string kept;
    const char* counter;
  };
  const std::string twenty = "가나다라마바사아자차카타파하가나다라마바";
  // An emoji outside the basic plane takes two UTF-16 units, so the fox and two syllables count 4.
  // In the last row 19 syllables plus the fox would make 21, over the limit of 20, so the fox is
  // dropped whole instead of being cut in half and the count stays at 19.
  const Case cases[] = {
      {"아린", "아린", "2/20"},
      {"🦊여우", "🦊여우", "4/20"},
      {"\"따옴표\" 이름", "\"따옴표\" 이름", "8/20"},
      {twenty, twenty, "20/20"},
      {twenty + "사아", twenty, "20/20"},
      {"가나다라마바사아자차카타파하가나다라마🦊", "가나다라마바사아자차카타파하가나다라마",
       "19/20"},
  };
  auto r = Record(2, {{"name", ""}});
  unit_->Set(r, 2, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(Type(At("Inpt"), c.typed));
    EXPECT_EQ(unit_->Value(), c.kept);
    EXPECT_EQ(r->contentList.at(0).value, c.kept);
    EXPECT_EQ(r->contentList.at(0).key, "name");
    EXPECT_EQ(unit_->txtCount->text, c.counter);
  }
}

TEST_F(NameEditTest, BindingShowsTheStoredNameAndLeavesNothingOfTheLastRecord) {
  unit_->Set(Record(2, {{"name", "세레나 🌙"}}), 2, "");
  EXPECT_EQ(unit_->inpt->Text(), "세레나 🌙");
  // Three syllables, a space and an emoji of two units make 6.
  EXPECT_EQ(unit_->txtCount->text, "6/20");
  EXPECT_TRUE(unit_->IsValid());
  EXPECT_EQ(unit_->Title(), TxtMgr::Get("Component_Title_Name"));

  unit_->Unset();
  EXPECT_EQ(unit_->inpt->Text(), "");
  EXPECT_EQ(unit_->txtCount->text, "0/20");
  // An empty record is bound after a named one, so any text left over would show up in the input
  // or be written into the new pair.
  auto other = Record(2, {});
  unit_->Set(other, 2, "");
  EXPECT_EQ(unit_->inpt->Text(), "");
  EXPECT_EQ(PairsOf(*other), (Pairs{{"name", ""}}));
}

TEST_F(NameEditTest, TheSubLineNamesTheCategoryOnSheetsOtherThanCharacters) {
  struct Case {
    int category;
    std::string title;
    std::string sub;
  };
  // Category 2 uses a fixed line. Category 3 puts its name from the text table into the second
  // line, and category 0 puts in the title passed to Set.
  const Case cases[] = {
      {2, "", TxtMgr::Get("Component_Name_Text_01")},
      {3, "", TxtMgr::Get("Component_Name_Text_02", {TxtMgr::Get("Category_Place")})},
      {0, "용의 둥지", TxtMgr::Get("Component_Name_Text_02", {std::string("용의 둥지")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    unit_->InitAfterCreation(&gm());  // taken from the pool again: the sub line starts over
    unit_->Set(Record(2, {{"name", "x"}}), c.category, c.title);
    EXPECT_EQ(unit_->txtSub->text, c.sub);
  }
}

// Unlike the sub line of the name unit, the title here takes the table's "Category_Custom" for
// category 0 and ignores the title passed to Set.
TEST_F(WordEditTest, TheTitleNamesTheCategoryOnEverySheetAndTheIntroductionIsWritten) {
  struct Case {
    int category;
    const char* categoryKey;
  };
  const Case cases[] = {{3, "Category_Place"}, {0, "Category_Custom"}, {2, "Category_Character"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    auto r = Record(4, {}, 1, "Component_Word_Text_02");
    unit_->Set(r, c.category, "나만의 분류");
    EXPECT_EQ(unit_->Title(), TxtMgr::Get("Component_Word_Text_02", {TxtMgr::Get(c.categoryKey)}));
    EXPECT_EQ(PairsOf(*r), (Pairs{{"intro", ""}}));
    EXPECT_FALSE(unit_->IsValid());
    ASSERT_TRUE(Type(At("Inpt"), "바다를 건너온 기사"));
    EXPECT_EQ(PairsOf(*r), (Pairs{{"intro", "바다를 건너온 기사"}}));
    EXPECT_TRUE(unit_->IsValid());
    EXPECT_EQ(unit_->Value(), "바다를 건너온 기사");
  }
}

}  // namespace
