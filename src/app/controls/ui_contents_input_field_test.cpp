/*
 * Drives one input bar through a whole platform runtime and checks what a user would meet: its
 * starting look, submitting, the disabled state, resizing and the lift while editing. The fixture
 * builds a fresh bar on a canvas for each test and records its two callbacks in submitted_ and
 * guides_. The tests type into the native field and tap through the scene, then read the bar's
 * objects and those records.
 */
#include "app/controls/ui_contents_input_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/canvas.h"
#include "platform/scene/scene.h"
#include "platform/scene/view_template.h"

namespace UI {
namespace {

using platform::GameObject;
using platform::TapResult;

class UIContentsInputFieldTest : public ::testing::Test {
 protected:
  UIContentsInputFieldTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    // The texts are in place before the bar is built, since the first test expects the bar to show
    // them without any further call.
    TxtMgr::SetTable({{"Achieve_Story_Title_Input", "내용을 입력해 주세요"}, {"Btn_Submit", "등록"}});
    GameObject* canvas = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas->AddComponent<platform::Canvas>();
    canvas->AddComponent<platform::CanvasScaler>()->Apply(1080, 2400);
    bar_ = canvas->Adopt(UI_Contents_InputField::BuildTemplate())->GetComponent<UI_Contents_InputField>();
    bar_->onClickSubmit = [this](const std::string& text) { submitted_.push_back(text); };
    bar_->onClickGuide = [this] { ++guides_; };
  }
  // The text table is reached through static calls and outlives the fixture, so it is emptied
  // again for the next test.
  ~UIContentsInputFieldTest() override { TxtMgr::Clear(); }
  TapResult TapSubmit() { return runtime_.scene().Tap(&bar_->btnSubmit[0]->gameObject()); }
  platform::NativeInputField& native() { return *bar_->InputField()->nativeInput; }

  platform::Runtime runtime_;
  UI_Contents_InputField* bar_ = nullptr;
  std::vector<std::string> submitted_;
  int guides_ = 0;
};

TEST_F(UIContentsInputFieldTest, ABarStartsOneRowHighWithItsTextsAndNoGuide) {
  EXPECT_EQ(bar_->rtfInput->sizeDelta.y, UI_Contents_InputField::BOTTOM_BUTTON_HEIGHT);
  EXPECT_EQ(bar_->originHeight, 60);
  EXPECT_EQ(bar_->originOffsetMinY, 20);
  EXPECT_EQ(bar_->InputField()->PlaceHolderText(), "내용을 입력해 주세요");
  EXPECT_EQ(bar_->txtSubmit[0]->text, "등록");
  EXPECT_FALSE(bar_->objTouchBlock->activeSelf());
  EXPECT_FALSE(bar_->btnGuide->gameObject().activeSelf());
  EXPECT_EQ(runtime_.scene().Tap(&native().gameObject()), TapResult::Clicked);
  EXPECT_TRUE(native().isFocused());
}

TEST_F(UIContentsInputFieldTest, SubmitSendsTheTextAsTypedAndClearsTheBar) {
  struct Case {
    const char* name;
    std::string typed;
    std::vector<std::string> submitted;
  };
  const Case cases[] = {
      {"an empty bar does nothing", "", {}},
      {"three blanks are a text", "   ", {"   "}},
      {"a comment", "좋은 글 감사합니다 😀", {"좋은 글 감사합니다 😀"}},
  };
  // The cases share one bar: each relies on the submit before it having emptied the input, while
  // submitted_ is cleared by hand so that no case passes on another's text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    submitted_.clear();
    native().Type(c.typed);
    EXPECT_EQ(TapSubmit(), TapResult::Clicked);
    EXPECT_EQ(submitted_, c.submitted);
    EXPECT_EQ(bar_->InputField()->Text(), "");
  }
  // Without a handler a tap still clears, and nothing breaks.
  bar_->onClickSubmit = nullptr;
  native().Type("글");
  TapSubmit();
  EXPECT_EQ(bar_->InputField()->Text(), "");
}

TEST_F(UIContentsInputFieldTest, ADisabledBarShowsTheGuideAndTakesNoSubmitOrTyping) {
  bar_->EnableInputField(false);
  EXPECT_TRUE(bar_->btnGuide->gameObject().activeSelf());
  EXPECT_TRUE(bar_->objTouchBlock->activeSelf());
  EXPECT_FALSE(bar_->objSubmitOn[0]->activeSelf());
  EXPECT_TRUE(bar_->objSubmitOff[0]->activeSelf());
  // The text is placed in the field beforehand so that a refused submit has something to lose: it
  // must still be there after the tap, and go out once the bar is enabled again.
  native().SetText("손님의 글", false);
  EXPECT_NE(TapSubmit(), TapResult::Clicked);
  EXPECT_TRUE(submitted_.empty());
  EXPECT_EQ(bar_->InputField()->Text(), "손님의 글");
  // A tap on the input meets the guide, which leads the guest on.
  EXPECT_EQ(runtime_.scene().Tap(&native().gameObject()), TapResult::Blocked);
  EXPECT_FALSE(native().isFocused());
  EXPECT_EQ(runtime_.scene().Tap(&bar_->btnGuide->gameObject()), TapResult::Clicked);
  EXPECT_EQ(guides_, 1);

  bar_->EnableInputField(true);
  EXPECT_FALSE(bar_->btnGuide->gameObject().activeSelf());
  EXPECT_TRUE(bar_->objSubmitOn[0]->activeSelf());
  EXPECT_EQ(TapSubmit(), TapResult::Clicked);
  EXPECT_EQ(submitted_, (std::vector<std::string>{"손님의 글"}));
}

TEST_F(UIContentsInputFieldTest, InResizeModeThePlateFollowsTheInputUpToTheMaximum) {
  bar_->SetVerticalResizeMode();
  // Four lines are enough to reach the cap, so the height is compared with the maximum itself.
  native().Type("한 줄\n두 줄\n세 줄\n네 줄");
  EXPECT_FLOAT_EQ(bar_->rtfInput->sizeDelta.y, UI_Contents_InputField::kMaxResizeHeight);
  const platform::Rect input = bar_->rtfInput->worldRect();
  const platform::Rect plate = bar_->rtfFrontBg->worldRect();
  EXPECT_FLOAT_EQ(plate.height, 88.8f);
  EXPECT_FLOAT_EQ(plate.x, input.x);
  // The plate ends about half a unit short of the input's right edge. Subtracting world
  // coordinates costs float precision, hence the 1e-4 tolerance.
  EXPECT_NEAR(input.x + input.width - (plate.x + plate.width), 0.5002136f, 1e-4);
  EXPECT_FLOAT_EQ(bar_->rtfFrontBg->offsetMin().x, 0);
  EXPECT_FLOAT_EQ(bar_->rtfFrontBg->offsetMax().x, -0.5002136f);

  bar_->SetBottomOffset(140);
  EXPECT_EQ(bar_->modesController->BottomBarHeight, 140);
  bar_->SetCharacterLimit(5);
  // Six syllables against a limit of five lose the last one. Each takes three bytes in UTF-8, so
  // the limit counts characters: 15 bytes are kept.
  native().Type("가나다라마바");
  EXPECT_EQ(bar_->InputField()->Text(), "가나다라마");
}

TEST_F(UIContentsInputFieldTest, EditingLiftsTheInputAboveTheBarUnderItAndEndingPutsItBack) {
  bar_->SetBottomOffset(140);
  runtime_.keyboard().SetShownHeight(0);
  const float rest = bar_->rtfInput->worldRect().y;
  bar_->InputField()->Select();
  EXPECT_FLOAT_EQ(bar_->rtfInput->worldRect().y, bar_->modesController->offsetHeight + 140);
  runtime_.keyboard().SetShownHeight(700);
  // The keyboard height adds to the bottom offset rather than replacing it: 140 + 700 puts the
  // input 840 above offsetHeight.
  EXPECT_FLOAT_EQ(bar_->rtfInput->worldRect().y, bar_->modesController->offsetHeight + 140 + 700);
  // The test does not lower the keyboard first; ending the edit has to be enough to bring the
  // input back.
  native().EndEdit(platform::EndEditReason::UserDeselect);
  EXPECT_FLOAT_EQ(bar_->rtfInput->worldRect().y, rest);
}

}  // namespace
}  // namespace UI
