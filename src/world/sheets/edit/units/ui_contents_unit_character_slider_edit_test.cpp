/*
 * Binds a slider unit to records and checks both directions: Set places the slider and label from
 * the stored pairs, while moving the slider or typing writes the pairs back. Pair 0 is read as the
 * label and pair 1 as the value, so their order is tested too. The rows of a table share one unit,
 * so what an earlier row leaves behind can matter to a later one.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_slider_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "platform/tables/table_writer.h"
#include "testing/feature_fixture.h"
#include "world/sheets/edit/units/edit_unit_test_support.h"

namespace {

using sheets_test::Pairs;
using sheets_test::PairsOf;
using sheets_test::Record;
using UI::UI_ContentsUnit_Character_Slider_Edit;

using SliderEditTest = sheets_test::UnitFixture<UI_ContentsUnit_Character_Slider_Edit, testhost::FeatureFixture>;

TEST_F(SliderEditTest, BindingPlacesTheSliderFromTheStoredValueWithoutChangingIt) {
  struct Case {
    const char* what;
    Pairs stored;
    float position;
    Pairs after;
  };
  // The order of the rows counts: "text" and "label only" carry no readable number and expect
  // position 0 because the row "0" was bound before them.
  const Case cases[] = {
      {"new", {}, 0.5f, {{"title", ""}, {"value", "50"}}},
      {"53", {{"title", "용기"}, {"value", "53"}}, 0.53f, {{"title", "용기"}, {"value", "53"}}},
      {"100", {{"title", "힘"}, {"value", "100"}}, 1.f, {{"title", "힘"}, {"value", "100"}}},
      {"0", {{"title", "운"}, {"value", "0"}}, 0.f, {{"title", "운"}, {"value", "0"}}},
      // Not a number: the slider stays where the last binding left it and the text stays.
      {"text", {{"title", "끈기"}, {"value", "많음"}}, 0.f, {{"title", "끈기"}, {"value", "많음"}}},
      {"label only", {{"title", "지혜"}}, 0.f, {{"title", "지혜"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = Record(11, c.stored);
    unit_->Set(r, 2, "");
    EXPECT_EQ(PairsOf(*r), c.after);
    EXPECT_FLOAT_EQ(unit_->sldrStat->value(), c.position);
    // Filling an empty record with its default pairs must not count as an edit.
    EXPECT_FALSE(unit_->HasDifference());
    // The size is tested first because "label only" has no pair 1 to read.
    if (c.after.size() > 1 && c.after[1].second != "많음") {
      EXPECT_EQ(unit_->txtStat->text, c.after[1].second);
    }
    EXPECT_EQ(unit_->inptTitle->Text(), c.after[0].second);
  }
}

TEST_F(SliderEditTest, MovingTheSliderWritesItsPositionAsAWholeNumber) {
  struct Case {
    float position;
    const char* written;
  };
  // Fractions are cut, not rounded: 0.999 gives 99.9 and is written as 99. Positions outside the
  // bar end at its limits, so 1.5 writes 100 and -0.2 writes 0.
  const Case cases[] = {{0.999f, "99"}, {1.f, "100"}, {0.f, "0"}, {0.505f, "50"}, {1.5f, "100"}, {-0.2f, "0"}};
  auto r = Record(11, {});
  unit_->Set(r, 2, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    unit_->OnSliderMoved(c.position);
    EXPECT_EQ(r->contentList.at(1).value, c.written);
    EXPECT_EQ(r->contentList.at(1).key, "value");
    EXPECT_EQ(unit_->txtStat->text, c.written);
  }
}

TEST_F(SliderEditTest, ADragAcrossTheBarMovesTheValueAndTheLabelIsWritten) {
  auto r = Record(11, {});
  unit_->Set(r, 2, "");
  ASSERT_TRUE(Drag(At("SldrStat"), 300, 0));
  EXPECT_GT(unit_->sldrStat->value(), 0.8f);
  // Computed from the position the drag reached, so the exact width of the bar does not matter.
  EXPECT_EQ(r->contentList.at(1).value, std::to_string(static_cast<int>(unit_->sldrStat->value() * 100)));
  ASSERT_TRUE(Type(At("InptTitle"), "🔥 열정"));
  EXPECT_EQ(r->contentList.at(0).value, "🔥 열정");
  // The emoji counts as two, as in UTF-16 units: 2 + 1 for the space + 2 syllables make 5.
  EXPECT_EQ(unit_->txtCount->text, "5/20");
  EXPECT_EQ(unit_->txtCount2->text, "5/20");
  EXPECT_TRUE(unit_->HasDifference());

  unit_->Unset();
  EXPECT_FLOAT_EQ(unit_->sldrStat->value(), 0.5f);
  EXPECT_EQ(unit_->inptTitle->Text(), "");
  EXPECT_EQ(unit_->txtCount->text, "0/20");
}

TEST_F(SliderEditTest, TheSubLineSelectsTheParticleAfterTheCategoryName) {
  struct Case {
    std::string category;
    std::string particle;  // after a final consonant 이, else 가
  };
  const Case cases[] = {{"마법", "이"}, {"기사단", "이"}, {"바다", "가"}, {"왕국", "이"}};
  // The text carries both particles, so the unit has to choose by the last syllable of the name.
  ASSERT_TRUE(TxtMgr::AddFromBytes(
      "t", TableWriter::TextTable({{"Component_Slider_Text_02", "{0}(이)가 가진 수치를 정해 주세요"}})));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    unit_->Set(Record(11, {}), 0, c.category);
    const std::string& sub = unit_->txtSub->text;
    EXPECT_NE(sub.find(c.category + c.particle + " "), std::string::npos) << sub;
    EXPECT_EQ(sub.find("(이)"), std::string::npos) << sub;
  }
  unit_->InitAfterCreation(&gm());  // taken from the pool again
  unit_->Set(Record(11, {}), 2, "");
  EXPECT_EQ(unit_->txtSub->text, TxtMgr::Get("Component_Slider_Text_01"))
      << "a character sheet keeps the first sub line";
}

}  // namespace
