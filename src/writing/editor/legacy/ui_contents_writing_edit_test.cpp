/*
 * Tests the writing panel in a live scene whose numbers make the lift easy to follow. The fixture
 * builds a canvas, a scaler and the panel, then ticks once; the tests act on the field and read
 * back its text, bar, labels and offsets. Values that Update writes need a tick before they are
 * checked, while the bar follows the text at once.
 */
#include "writing/editor/legacy/ui_contents_writing_edit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/texts/txt_mgr.h"
#include "kit/writing/copy_input_field_tmp.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/view_template.h"

namespace UI {
namespace {

class WritingPanelTest : public ::testing::Test {
 protected:
  WritingPanelTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    platform::GameObject* canvas = platform::GameObject::Create("Canvas", &runtime_.scene().root());
    canvas->transform().sizeDelta = {1080, 2400};
    canvas->transform().anchoredPosition = {540, 1200};
    scaler_ = canvas->AddComponent<platform::CanvasScaler>();
    // Against the 2400-pixel screen this reference height gives a scale factor of 1.25. The
    // fixture does not pass it on, so the panel starts without one.
    scaler_->referenceResolution = {1080, 1920};
    panel_ = UI_Contents_Writing_Edit::BuildUnder(canvas);
    runtime_.Tick();
  }
  platform::Runtime runtime_;
  platform::CanvasScaler* scaler_ = nullptr;
  UI_Contents_Writing_Edit* panel_ = nullptr;
};

TEST_F(WritingPanelTest, TheSliderFillsOutOfSixHundredShownCharacters) {
  EXPECT_EQ(panel_->if1->characterLimit(), 599);
  struct Case {
    const char* name;
    std::string text;
    float value;
  } const cases[] = {
      {"empty", "", 0},
      {"half", std::string(300, 'a'), 0.5f},
      {"tags are not shown", "<B>" + std::string(150, 'a') + "</B>", 0.25f},
      {"six hundred", std::string(600, 'a'), 1},
      {"more", std::string(700, 'a'), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Text set from code is kept whole, even at 700 characters, and only the bar is clamped; the
    // typing check below is where the limit applies.
    panel_->SetWroteText(c.text);
    EXPECT_EQ(panel_->GetWroteText(), c.text);
    EXPECT_FLOAT_EQ(panel_->characterCountSlider->value(), c.value);
  }
  panel_->SetWroteText("");
  panel_->if1->Select();
  panel_->if1->Type(std::string(650, 'b'));
  EXPECT_EQ(panel_->GetWroteText().size(), 599u) << "typing stops at the limit";
  // Typed text ends one short of the full count, so the bar stops just below 1.
  EXPECT_FLOAT_EQ(panel_->characterCountSlider->value(), 599.0f / 600);
  runtime_.Tick();
  EXPECT_EQ(panel_->txtPercent->text, TxtMgr::Get("WorldInfo_MemberCount", 599, 600));
}

TEST_F(WritingPanelTest, TypingAfterADeletionTakesTheEmptyPairAway) {
  panel_->SetWroteText("ab<B>x</B>");
  panel_->if1->Select();
  // Position 6 is just after the x: two letters, three characters of the opening tag, then x.
  // Backspace leaves an empty pair, which the change handler removes, and the caret falls back to
  // 2, after \"ab\".
  panel_->if1->SetSelection(6, 6);
  panel_->if1->Backspace();
  EXPECT_EQ(panel_->GetWroteText(), "ab");
  EXPECT_EQ(panel_->if1->stringPosition(), 2);
}

TEST_F(WritingPanelTest, TheFieldRisesAboveTheKeyboardOnlyWithAScaleFactor) {
  // The field, 1200 high, is centred on a 2400-pixel screen: d = 600; a 400-pixel keyboard leaves 200.
  struct Case {
    const char* name;
    bool scaleFactor;
    int keyboard;
    float bottom;
  } const cases[] = {
      {"no keyboard", true, 0, -600},
      {"keyboard, scale 1.25", true, 400, -600 + 200 / 1.25f + 20},
      {"keyboard above the field", true, 700, -600},
      {"keyboard, no scale factor", false, 400, -600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel_->if1->DeactivateInputField(false, true);
    // Puts back the resting 1000 by 1200 field, since the case before may have left it lifted and
    // the lift is worked out from the field's present rectangle.
    panel_->if1->transform().SetOffsetMin({-500, -600});
    panel_->if1->transform().SetOffsetMax({500, 600});
    // Clears the factor left by an earlier case; otherwise the last one would still be scaled and
    // would rise.
    panel_->canvasScaleFactor = 0;
    if (c.scaleFactor) panel_->SetScaleFactor(scaler_);
    runtime_.keyboard().SetShownHeight(c.keyboard);
    panel_->if1->Select();
    runtime_.Tick();
    EXPECT_FLOAT_EQ(panel_->if1->transform().offsetMin().y, c.bottom);
    EXPECT_FLOAT_EQ(panel_->if1->transform().offsetMin().x, -500) << "the left offset stays";
  }
  panel_->SetPageInfoText("3쪽");
  EXPECT_EQ(panel_->pageInfo, "3쪽");
  // SetPageInfoText writes the bare text; the next Update puts the measurements behind it, so the
  // prefix is checked after a tick.
  runtime_.Tick();
  EXPECT_EQ(panel_->txtPageInfo->text.rfind("3쪽 - H : ", 0), 0u) << panel_->txtPageInfo->text;
}

TEST_F(WritingPanelTest, ALongPressShowsTheOptionsWhereItChoseTheWord) {
  panel_->SetOnSelectWordBlock();
  ASSERT_TRUE(panel_->if1->OnSelectWordBlock);
  panel_->if1->OnSelectWordBlock({400, 1500, 0});
  platform::GameObject* box = panel_->if1->m_LongtabOption;
  ASSERT_TRUE(box->activeSelf());
  // The handler turns the screen point into an offset from the field's pivot, so finding the box
  // centred on the pressed point proves the conversion there and back.
  const platform::Rect shown = box->transform().worldRect();
  EXPECT_FLOAT_EQ(shown.center().x, 400);
  EXPECT_FLOAT_EQ(shown.center().y, 1500);
}

}  // namespace
}  // namespace UI
