/*
 * Checks that the record's letters, the switches and the summary text agree after binding and
 * after taps. Each test binds a record, then reads the pairs, the left and right markers and
 * Value, which are three views of the same four letters. HasDifference is checked alongside,
 * because binding may rewrite letters and only some rewrites count as edits.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_mbti_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"
#include "world/sheets/edit/units/edit_unit_test_support.h"

namespace {

using sheets_test::Pairs;
using sheets_test::PairsOf;
using sheets_test::Record;
using UI::UI_ContentsUnit_Character_Mbti_Edit;

using MbtiEditTest = sheets_test::UnitFixture<UI_ContentsUnit_Character_Mbti_Edit, testhost::FeatureFixture>;

// Builds the expected summary on its own from upper-case letters, so the tests do not rely on the
// code they check.
std::string Summary(const std::string& letters) {
  return "[" + letters + " " + TxtMgr::Get("MBTI_Desc_" + letters) + "]";
}

TEST_F(MbtiEditTest, BindingChoosesEachAxisFromItsLetterInEitherCase) {
  struct Case {
    const char* what;
    Pairs stored;
    std::vector<bool> left;
    Pairs after;
    bool differs;
    std::string letters;
  };
  // A letter that already fits its axis is kept as stored, even in upper case. Otherwise the
  // axis's own letter is written: in the last row "s" on EI is a left letter, so it selects left
  // and becomes "e", while "x" and the empty value select right and become "f" and "p". Such
  // rewrites count as a difference; the defaults given to a three-pair record do not, as they
  // become the baseline.
  const Case cases[] = {
      {"lower case",
       {{"EI", "i"}, {"SN", "s"}, {"TF", "f"}, {"JP", "p"}},
       {false, true, false, false},
       {{"EI", "i"}, {"SN", "s"}, {"TF", "f"}, {"JP", "p"}},
       false,
       "ISFP"},
      {"upper case kept as stored",
       {{"EI", "E"}, {"SN", "N"}, {"TF", "t"}, {"JP", "J"}},
       {true, false, true, true},
       {{"EI", "E"}, {"SN", "N"}, {"TF", "t"}, {"JP", "J"}},
       false,
       "ENTJ"},
      {"three pairs get the defaults",
       {{"EI", "i"}, {"SN", "n"}, {"TF", "f"}},
       {true, true, true, true},
       {{"EI", "e"}, {"SN", "s"}, {"TF", "t"}, {"JP", "j"}},
       false,
       "ESTJ"},
      {"a key naming no axis reads as EI",
       {{"XX", "n"}, {"SN", "n"}, {"TF", "t"}, {"JP", "j"}},
       {false, false, true, true},
       {{"XX", "i"}, {"SN", "n"}, {"TF", "t"}, {"JP", "j"}},
       true,
       "INTJ"},
      {"a left letter of another axis",
       {{"EI", "s"}, {"SN", "j"}, {"TF", "x"}, {"JP", ""}},
       {true, true, false, false},
       {{"EI", "e"}, {"SN", "s"}, {"TF", "f"}, {"JP", "p"}},
       true,
       "ESFP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = Record(5, c.stored);
    unit_->Set(r, 2, "");
    EXPECT_EQ(PairsOf(*r), c.after);
    EXPECT_EQ(unit_->HasDifference(), c.differs);
    // Stops here on a size mismatch, so the loop below cannot index past either list.
    ASSERT_EQ(c.left.size(), unit_->mbtis.size());
    for (size_t i = 0; i < c.left.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(unit_->mbtis[i].IsLeft(), c.left[i]);
      EXPECT_EQ(unit_->mbtis[i].goLeft->activeSelf(), c.left[i]);
      EXPECT_EQ(unit_->mbtis[i].goRight->activeSelf(), !c.left[i]);
    }
    EXPECT_EQ(unit_->Value(), Summary(c.letters));
  }
}

// Taps write lower case whatever was stored. Starting from "E", the first tap gives "i" and the
// second "e", which is still not the stored "E", so the difference remains.
TEST_F(MbtiEditTest, ATapOnAnAxisSwitchesItAndWritesTheOtherLetter) {
  auto r = Record(5, {{"EI", "E"}, {"SN", "s"}, {"TF", "t"}, {"JP", "j"}});
  unit_->Set(r, 2, "");
  ASSERT_TRUE(Tap(At("EI")));
  EXPECT_EQ(r->contentList[0].value, "i");
  EXPECT_FALSE(unit_->mbtis[0].IsLeft());
  EXPECT_TRUE(unit_->HasDifference());
  ASSERT_TRUE(Tap(At("EI")));
  EXPECT_EQ(r->contentList[0].value, "e");
  EXPECT_TRUE(unit_->HasDifference()) << "the stored letter was upper case";
  ASSERT_TRUE(Tap(At("JP")));
  // EI is back on "e" and JP has moved from "j" to "p", with the other two untouched, hence ESTP.
  EXPECT_EQ(unit_->Value(), Summary("ESTP"));
  // OnRight and OnLeft choose a side outright, where a tap switches to the other one.
  unit_->mbtis[1].OnRight();
  EXPECT_EQ(r->contentList[1].value, "n");
  unit_->mbtis[1].OnLeft();
  EXPECT_EQ(r->contentList[1].value, "s");
}

// Labels are read before anything is bound, so they must come from initialisation and not from a
// record.
TEST_F(MbtiEditTest, TheAxesAreLabelledFromTheTextTable) {
  const char* letters[4][2] = {{"E", "I"}, {"S", "N"}, {"T", "F"}, {"J", "P"}};
  for (size_t i = 0; i < 4; ++i)
    for (size_t o = 0; o < 2; ++o) {
      EXPECT_EQ(unit_->mbtis[i].mbtiElmnts[o].txtEn->text, letters[i][o]);
      EXPECT_EQ(unit_->mbtis[i].mbtiElmnts[o].txtKr->text, TxtMgr::Get(std::string("MBTI_") + letters[i][o]));
    }
  EXPECT_EQ(unit_->txtSub->text, TxtMgr::Get("Component_MBTI_Text_01"));
  unit_->Set(Record(5, {}), 3, "");
  EXPECT_EQ(unit_->txtSub->text, TxtMgr::Get("Component_MBTI_Text_01")) << "the MBTI kind has no second sub line";
}

}  // namespace
