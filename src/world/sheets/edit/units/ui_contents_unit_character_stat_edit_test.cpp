/*
 * Checks the stat chart editor from the record up to the screen. Bind gives the unit a record and
 * waits for the chart, and the tests then compare dots, labels, lines, polygon corners and buttons
 * with the pairs in that record. Taps on the add, close and stat buttons go the other way and must
 * show up in the record's contentList, which the test reads through the same shared pointer. The
 * popup tests build on the same fixture and open the level popup over a drawn chart. Drawing and
 * popups take several frames, so the tests wait after such steps before they read results.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_stat_edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/ui_polygon.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"
#include "world/sheets/edit/units/edit_unit_test_support.h"
#include "world/sheets/edit/units/ui_contents_unit_character_stat_button_edit.h"
#include "world/sheets/edit/units/ui_popup_character_modal_menu.h"

namespace {

using sheets_test::Pairs;
using sheets_test::PairsOf;
using sheets_test::Record;
using UI::UI_ContentsUnit_Character_Stat_Button_Edit;
using UI::UI_ContentsUnit_Character_Stat_Edit;
using UI::UI_Popup_Character_Modal_Menu;

// Leaves each test to choose its own pairs, because the number of stats decides the shape under
// test. The helpers read the layout from the live unit rather than from fixed numbers, so a change
// of the template's size does not break the expectations.
class StatEditTest : public sheets_test::UnitFixture<UI_ContentsUnit_Character_Stat_Edit, testhost::FeatureFixture> {
 protected:
  // Returns the record the unit now edits, so a test can watch later edits arrive in it. It may be
  // called again on the same unit, which rebinds it without an Unset in between.
  std::shared_ptr<WorldCharacterComponent> Bind(Pairs pairs) {
    auto r = Record(7, std::move(pairs), 1, "Component_Title_Stat");
    unit_->Set(r, 2, "");
    Drawn();
    return r;
  }
  // Has to follow every change of the stat list, since dots and buttons read while IsDrawing() is
  // still true could belong to a half-built chart. One more frame runs after drawing has ended.
  void Drawn() {
    RunUntil([this] { return !unit_->IsDrawing(); }, "the chart is drawn");
    host().RunFrames(1);
  }
  // Gives the close buttons' own active flags in stat order, so a whole row can be compared at
  // once.
  std::vector<bool> CloseShown() const {
    std::vector<bool> out;
    for (auto* b : unit_->Units()) out.push_back(b->btnClose->gameObject().activeSelf());
    return out;
  }
  // Full level reaches half the height of rtStat; a level of 50 therefore lies a quarter of that
  // height from the centre.
  float Radius() const { return unit_->rtStat->sizeDelta.y / 2; }
  platform::Vector2 Centre() const { return unit_->rtStat->anchoredPosition; }
};

// Compares by axis with a small tolerance, as positions that come from turned directions are
// seldom exact in floats.
void ExpectNear(platform::Vector2 a, platform::Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 0.01f);
  EXPECT_NEAR(a.y, b.y, 0.01f);
}

// Covers full, half and zero level plus a value that is not a number, which counts as 0. The four
// stats lie a quarter turn apart, so the expected directions are plain axis vectors.
TEST_F(StatEditTest, EachLevelPutsItsDotAndCornerAtItsShareOfTheRadius) {
  struct Case {
    std::string value;
    float share;
  };
  // Corner i points up turned clockwise by i quarters: up, right, down, left.
  const Case cases[] = {{"100", 1.f}, {"50", 0.5f}, {"0", 0.f}, {"강함", 0.f}};
  Pairs pairs;
  for (size_t i = 0; i < std::size(cases); ++i) pairs.emplace_back("능력 " + std::to_string(i), cases[i].value);
  Bind(pairs);
  const platform::Vector2 dirs[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  // The loop below indexes both lists up to 3, so a wrong size has to stop the test here.
  ASSERT_EQ(unit_->ListCircle().size(), 4u);
  ASSERT_EQ(unit_->ListText().size(), 4u);
  EXPECT_EQ(unit_->ListCircle()[0], unit_->goCircle) << "dot 0 is the template's";
  EXPECT_EQ(unit_->ListText()[0], unit_->goText);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].value);
    // Stat 1 has the value 50, so its dot lies half a radius to the right of the centre. Its label
    // stays at 1.2 radii whatever the level is, just outside the full shape.
    ExpectNear(unit_->ListCircle()[i]->transform().anchoredPosition, Centre() + dirs[i] * (Radius() * cases[i].share));
    ExpectNear(unit_->ListText()[i]->transform().anchoredPosition, Centre() + dirs[i] * (Radius() * 1.2f));
    EXPECT_EQ(unit_->ListText()[i]->GetComponent<platform::Text>()->text, "능력 " + std::to_string(i));
    EXPECT_FLOAT_EQ(unit_->uiStat->distances()[i], cases[i].share);
    // The filled polygon's corner sits on the stat's dot.
    ExpectNear(unit_->uiStat->Corners().at(i), unit_->ListCircle()[i]->transform().anchoredPosition - Centre());
  }
  EXPECT_EQ(unit_->uiStat->sides(), 4);
  // Four sides need five distances: here 1, 0.5, 0, 0 and again 1, so that the outline ends where
  // it began.
  ASSERT_EQ(unit_->uiStat->distances().size(), 5u) << "the first distance closes the list";
  EXPECT_EQ(unit_->uiStat->distances()[4], unit_->uiStat->distances()[0]);
  // statRots starts at three stats, so the index is the count less three: four stats use entry 1.
  EXPECT_EQ(unit_->uiStat->rotation(), unit_->statRots[1]);
  EXPECT_EQ(unit_->ListLine().size(), 4u);
  EXPECT_EQ(unit_->Units().size(), 4u);
  EXPECT_EQ(unit_->Units()[1]->txtOn->text, "능력 1 <b>50</b>");
  EXPECT_FALSE(unit_->HasDifference()) << "drawing writes nothing";
}

// Goes from five stats to three on one unit, since leftovers can appear only when the new chart is
// smaller than the old one. Turn, dots, labels, lines and buttons must all follow the new count.
TEST_F(StatEditTest, RebindingWithFewerStatsLeavesNothingOfTheLastChart) {
  Bind({{"힘", "10"}, {"민첩", "20"}, {"지능", "30"}, {"운", "40"}, {"매력", "50"}});
  EXPECT_EQ(unit_->uiStat->sides(), 5);
  EXPECT_EQ(unit_->uiStat->rotation(), unit_->statRots[2]);
  EXPECT_EQ(unit_->ListLine().size(), 5u);
  Bind({{"체력", "90"}, {"정신", "60"}, {"속도", "30"}});
  EXPECT_EQ(unit_->uiStat->sides(), 3);
  EXPECT_EQ(unit_->uiStat->rotation(), unit_->statRots[0]);
  EXPECT_EQ(unit_->ListCircle().size(), 3u);
  EXPECT_EQ(unit_->ListText().size(), 3u);
  EXPECT_EQ(unit_->ListLine().size(), 3u);
  ASSERT_EQ(unit_->Units().size(), 3u);
  EXPECT_EQ(unit_->Units()[2]->txtOn->text, "속도 <b>30</b>");
  EXPECT_EQ(gm().AnyPoppedUiOn<UI_ContentsUnit_Character_Stat_Button_Edit>().size(), 3u)
      << "the other buttons went back to the pool";
  // Counts the children in the scene as well as the unit's own list, because a copy dropped from
  // the list could still hang under the area. The three found are the template's label and two
  // copies.
  size_t labels = 0;
  const platform::GameObject& area = unit_->rtStatArea->gameObject();
  for (size_t i = 0; i < area.childCount(); ++i)
    if (area.child(i)->name() == "Text") ++labels;
  EXPECT_EQ(labels, 3u) << "the copies of the last chart are gone";
}

// Walks the count from 3 to 4, back to 3 and then up to 6, trying a change beyond the limit at
// both ends.
TEST_F(StatEditTest, AddAndRemoveKeepTheCountBetweenThreeAndSix) {
  auto r = Bind({{"힘", "10"}, {"민첩", "20"}, {"지능", "30"}});
  // A freshly bound chart shows its close buttons even with three stats, so the tap below does
  // reach the handler, and it is the handler that must refuse.
  EXPECT_EQ(CloseShown(), (std::vector<bool>{true, true, true}));
  ASSERT_TRUE(unit_->Units()[0]->btnClose);
  unit_->Units()[0]->btnClose->onClick().OnNext();
  Drawn();
  EXPECT_EQ(r->contentList.size(), 3u) << "three stats are the fewest";

  ASSERT_TRUE(Tap(At("BtnAdd")));
  Drawn();
  // A new stat goes to the end of the list with a localized default name and the middle level 50.
  EXPECT_EQ(PairsOf(*r).back(), (std::pair<std::string, std::string>{TxtMgr::Get("Chr_Cmpt_Stat"), "50"}));
  EXPECT_EQ(unit_->uiStat->sides(), 4);
  EXPECT_EQ(unit_->uiStat->rotation(), unit_->statRots[1]);
  EXPECT_EQ(CloseShown(), (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(unit_->HasDifference());

  unit_->Units()[1]->btnClose->onClick().OnNext();  // 민첩
  Drawn();
  EXPECT_EQ(PairsOf(*r), (Pairs{{"힘", "10"}, {"지능", "30"}, {TxtMgr::Get("Chr_Cmpt_Stat"), "50"}}));
  // Here the removal itself brought the count down to three, and the close buttons are hidden
  // afterwards.
  EXPECT_EQ(CloseShown(), (std::vector<bool>{false, false, false}));
  ASSERT_EQ(unit_->Units().size(), 3u);
  EXPECT_EQ(unit_->Units()[1]->Data()->key, "지능") << "the buttons after it hold their pairs still";

  // Three of the five taps take the count from 3 to 6; the last two must change nothing.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(Tap(At("BtnAdd")));
    Drawn();
  }
  EXPECT_EQ(r->contentList.size(), 6u) << "six stats are the most";
  EXPECT_EQ(unit_->Units().size(), 6u);
}

// The height is the larger of the button area plus offset and statAreaMinHeight. Three stats are
// checked against the whole formula, while six must be tall enough for the buttons to decide
// alone. The frame's rtMove has to keep the same height as the unit.
TEST_F(StatEditTest, TheUnitIsAtLeastItsLeastHeightAndGrowsWithItsButtons) {
  Bind({{"힘", "10"}, {"민첩", "20"}, {"지능", "30"}});
  const float three = unit_->transform().sizeDelta.y;
  EXPECT_GE(three, unit_->statAreaMinHeight);
  EXPECT_FLOAT_EQ(three, std::max(unit_->rtStatBtns->sizeDelta.y + unit_->offset, unit_->statAreaMinHeight));
  Bind({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}});
  EXPECT_GT(unit_->transform().sizeDelta.y, three);
  EXPECT_FLOAT_EQ(unit_->transform().sizeDelta.y, unit_->rtStatBtns->sizeDelta.y + unit_->offset);
  EXPECT_EQ(unit_->editElmnt.rtMove->sizeDelta.y, unit_->transform().sizeDelta.y);
}

// Adds the way into the level popup; the chart must be bound and drawn before Open is called, as
// it taps a stat's button.
class StatPopupTest : public StatEditTest {
 protected:
  // The popup is not expected right after the tap, so its loading is polled. The extra 0.6 seconds
  // let the opening run on before the test works with it.
  UI_Popup_Character_Modal_Menu* Open(size_t stat) {
    unit_->Units().at(stat)->btnStat->onClick().OnNext();
    UI_Popup_Character_Modal_Menu* popup = nullptr;
    RunUntil(
        [&] {
          popup = gm().GetUILoaded<UI_Popup_Character_Modal_Menu>();
          return popup != nullptr;
        },
        "the stat popup opens");
    AdvanceSeconds(0.6);
    return popup;
  }
};

// Follows one edit through all its places: the popup takes name and level from the pair, and
// confirming writes both back and refreshes button, label and polygon.
TEST_F(StatPopupTest, RenamingAndLevelEightyRewriteThePairTheButtonAndTheCorner) {
  auto r = Bind({{"힘", "10"}, {"민첩", "20"}, {"지능", "30"}});
  UI_Popup_Character_Modal_Menu* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->inpStatName->Text(), "민첩");
  EXPECT_EQ(popup->txtStatValue->text, "20");
  EXPECT_EQ(popup->StatValue(), 20);
  popup->inpStatName->SetText("순발력 ⚡", true);
  // 20 and sixty single steps make 80, well below the upper bound, so no step is lost to clamping.
  for (int i = 0; i < 60; ++i) popup->OnPlus();
  EXPECT_EQ(popup->StatValue(), 80);
  popup->OnConfirm();
  AdvanceSeconds(0.6);
  EXPECT_EQ(r->contentList[1].key, "순발력 ⚡");
  EXPECT_EQ(r->contentList[1].value, "80");
  EXPECT_EQ(unit_->Units()[1]->txtOn->text, "순발력 ⚡ <b>80</b>");
  EXPECT_FLOAT_EQ(unit_->uiStat->distances()[1], 0.8f);
  const std::vector<platform::Vector2> corners = unit_->uiStat->Corners();
  ASSERT_EQ(corners.size(), 3u);
  // Corners are relative to the centre, so the length of corner 1 is its distance from it: 0.8 of
  // the radius, whichever way the polygon is turned.
  EXPECT_NEAR(std::hypot(corners[1].x, corners[1].y), 0.8f * unit_->uiStat->Radius(), 0.01f);
  EXPECT_EQ(unit_->ListText()[1]->GetComponent<platform::Text>()->text, "순발력 ⚡");
  EXPECT_EQ(gm().GetUILoaded<UI_Popup_Character_Modal_Menu>(), nullptr) << "the popup is destroyed when hidden";
}

// Levels stay within 0 to 100, and text that is not a number starts from 0, so one plus on it
// gives 1. The off colour belongs to the level 0 alone: minus on 1 reaches 0.
TEST_F(StatPopupTest, PlusAndMinusStopAtTheBoundsAndTheLevelGreysAtZero) {
  struct Case {
    const char* stored;
    bool plus;
    int after;
    bool on;
  };
  // Each row gives the stored value, whether plus or minus is tapped, the level afterwards and
  // whether the level is shown in the on colour.
  const Case cases[] = {
      {"0", false, 0, false},  {"1", false, 0, true},   {"100", true, 100, true},
      {"99", true, 100, true}, {"없음", true, 1, true}, {"없음", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + (c.plus ? " +" : " -"));
    auto r = Bind({{"힘", c.stored}, {"민첩", "20"}, {"지능", "30"}});
    UI_Popup_Character_Modal_Menu* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    if (c.plus)
      popup->OnPlus();
    else
      popup->OnMinus();
    EXPECT_EQ(popup->StatValue(), c.after);
    EXPECT_EQ(popup->txtStatValue->color, c.on ? popup->statValueColorOn : popup->statValueColorOff);
    popup->OnCancel();
    AdvanceSeconds(0.6);
    // The stored text must survive untouched, even where the popup read it as a number: "없음" stays
    // "없음" and does not become "0".
    EXPECT_EQ(r->contentList[0].value, c.stored) << "cancelling writes nothing";
  }
}

// Presses through the scene's pointer input instead of calling OnPlus, because the repeated steps
// come from holding the button down over time.
TEST_F(StatPopupTest, HoldingPlusFromTwentyRunsToAboutSixtyAndTheReleaseAddsAStep) {
  Bind({{"힘", "20"}, {"민첩", "20"}, {"지능", "30"}});
  UI_Popup_Character_Modal_Menu* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  platform::GameObject* plus = &popup->btnPlus->gameObject();
  ASSERT_TRUE(platform::Runtime::Instance().scene().pointers().Press(plus));
  AdvanceSeconds(0.5);
  AdvanceSeconds(0.75);
  // The number of steps depends on how the time falls into frames, hence the margin of 3. The
  // exact level is read into held before the release, so the added step can be checked exactly.
  EXPECT_NEAR(popup->StatValue(), 60, 3);
  const int held = popup->StatValue();
  platform::Runtime::Instance().scene().pointers().Release();
  const int released = popup->StatValue();
  EXPECT_EQ(released, held + 1) << "the release over the button is a tap too";
  host().RunFrames(1);
  AdvanceSeconds(0.5);
  EXPECT_EQ(popup->StatValue(), released) << "released, the run stops there";
  EXPECT_FALSE(popup->IsRunning());
}

// The look of the confirm button and the effect of confirming are separate: an empty name switches
// goOn to goOff, yet OnConfirm still writes the empty key and keeps the level of 30.
TEST_F(StatPopupTest, AConfirmedEmptyNameWritesAnEmptyKeyAndTheConfirmLookFollowsTheName) {
  auto r = Bind({{"힘", "20"}, {"민첩", "20"}, {"지능", "30"}});
  UI_Popup_Character_Modal_Menu* popup = Open(2);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->goOn->activeSelf());
  popup->inpStatName->SetText("", true);
  EXPECT_FALSE(popup->goOn->activeSelf());
  EXPECT_TRUE(popup->goOff->activeSelf());
  EXPECT_EQ(popup->txtCount->text, "0/10");
  popup->OnConfirm();
  AdvanceSeconds(0.6);
  EXPECT_EQ(r->contentList[2].key, "");
  EXPECT_EQ(r->contentList[2].value, "30");
  EXPECT_EQ(unit_->ListText()[2]->GetComponent<platform::Text>()->text, "");
}

}  // namespace

namespace {

// Stored contents outside three to six stats are drawn as they are, unturned; the bounds still hold for changes.
TEST_F(StatEditTest, ContentsOutsideTheBoundsAreDrawnAsTheyAreAndChangedOnlyTowardsThem) {
  // The expectations depend on both steps: two stats grow to 3, where a removal is refused, while
  // seven refuse the add and then shrink to 6. One stat grows to 2, which is still too few to
  // remove from.
  struct Case {
    size_t stats;
    bool addTakes;
    bool removeTakes;
  };
  for (const Case& c : {Case{2, true, false}, Case{7, false, true}, Case{1, true, false}}) {
    SCOPED_TRACE(c.stats);
    Pairs pairs;
    for (size_t i = 0; i < c.stats; ++i) pairs.emplace_back("능력" + std::to_string(i), "40");
    auto r = Bind(pairs);
    EXPECT_EQ(unit_->ListCircle().size(), c.stats);
    EXPECT_EQ(unit_->Units().size(), c.stats);
    EXPECT_EQ(unit_->uiStat->sides(), static_cast<int>(c.stats));
    // The turn angles cover three to six stats, so other counts have none and stay at 0.
    EXPECT_EQ(unit_->uiStat->rotation(), 0.f);
    ASSERT_TRUE(Tap(At("BtnAdd")));
    Drawn();
    EXPECT_EQ(r->contentList.size(), c.addTakes ? c.stats + 1 : c.stats);
    // Taken after the add, since the removal is judged from the count that the add left behind.
    const size_t before = r->contentList.size();
    unit_->Units().front()->btnClose->onClick().OnNext();
    Drawn();
    EXPECT_EQ(r->contentList.size(), c.removeTakes ? before - 1 : before);
  }
}

}  // namespace

namespace {

// The second tap comes one frame after the cancel, while the first popup is still closing. The
// popup must then stay open for stat 2, and the confirmed step from 40 to 41 must reach that stat
// and leave stat 0 at 20.
TEST_F(StatPopupTest, ATapOnAStatWhileThePopupSlidesOutTakesItOver) {
  auto r = Bind({{"힘", "20"}, {"민첩", "30"}, {"지능", "40"}});
  UI_Popup_Character_Modal_Menu* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  popup->OnCancel();
  host().RunFrames(1);
  unit_->Units().at(2)->btnStat->onClick().OnNext();
  AdvanceSeconds(1.2);
  // Looked up again after the wait, because the earlier pointer belongs to the popup that was
  // cancelled.
  UI_Popup_Character_Modal_Menu* again = gm().GetUILoaded<UI_Popup_Character_Modal_Menu>();
  ASSERT_NE(again, nullptr) << "the popup of the second tap stays";
  EXPECT_TRUE(again->gameObject().activeInHierarchy());
  EXPECT_EQ(again->inpStatName->Text(), "지능");
  again->OnPlus();
  again->OnConfirm();
  AdvanceSeconds(0.6);
  EXPECT_EQ(r->contentList[2].value, "41");
  EXPECT_EQ(r->contentList[0].value, "20");
}

}  // namespace
