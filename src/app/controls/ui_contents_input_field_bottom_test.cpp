/*
 * Drives the counting input block through its native field on a scaled canvas. Typing raises the
 * change events that move the counter and, in resize mode, the plate; the tests then read the
 * widgets. They also check what must not happen: a silent text write leaves the counter alone, and
 * the submit and guide handlers stay uncalled.
 */
#include "app/controls/ui_contents_input_field_bottom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/runtime/runtime.h"
#include "platform/scene/canvas.h"
#include "platform/scene/scene.h"
#include "platform/scene/view_template.h"

namespace UI {
namespace {

using platform::GameObject;

class UIContentsInputFieldBottomTest : public ::testing::Test {
 protected:
  UIContentsInputFieldBottomTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    GameObject* canvas = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas->AddComponent<platform::Canvas>();
    canvas->AddComponent<platform::CanvasScaler>()->Apply(1080, 2400);
    block_ =
        canvas->Adopt(UI_Contents_InputField_Bottom::BuildTemplate())->GetComponent<UI_Contents_InputField_Bottom>();
  }
  platform::NativeInputField& native() { return *block_->InputField()->nativeInput; }

  platform::Runtime runtime_;
  UI_Contents_InputField_Bottom* block_ = nullptr;
};

TEST_F(UIContentsInputFieldBottomTest, TheCounterShowsLengthAndLimitAfterEveryChange) {
  EXPECT_TRUE(block_->ojbBlockBg->activeSelf());
  EXPECT_EQ(block_->rtfInput->sizeDelta.y, UI_Contents_InputField_Bottom::BOTTOM_BUTTON_HEIGHT);
  block_->SetCharacterLimit(100);
  struct Case {
    std::string typed, counter;
  };
  // The emoji takes two UTF-16 units, and 120 letters are cut at the limit of 100.
  const Case cases[] = {
      {"가나다", "3/100"}, {"가나다😀", "5/100"}, {"가", "1/100"}, {"", "0/100"}, {std::string(120, 'a'), "100/100"},
  };
  for (const Case& c : cases) {
    native().Type(c.typed);
    EXPECT_EQ(block_->txtCount->text, c.counter) << c.typed;
  }
  // Brings the counter to 0/100, so an update caused by SetText would show.
  native().Type("");
  // Written through Text: no change event, so the counter stays.
  block_->InputField()->SetText("조용히 쓴 글");
  EXPECT_EQ(block_->txtCount->text, "0/100");
  EXPECT_EQ(block_->txtCount_Web->text, "");
}

TEST_F(UIContentsInputFieldBottomTest, TheBlockGrowsWithItsPlateAndRaisesNothing) {
  int raised = 0;
  block_->onClickSubmit = [&raised](const std::string&) { ++raised; };
  block_->onClickGuide = [&raised] { ++raised; };
  block_->SetVerticalResizeMode();
  block_->SetLineLimit(3);
  // The fourth line goes beyond the limit of three and is dropped.
  native().Type("하나\n둘\n셋\n넷");
  EXPECT_EQ(block_->InputField()->Text(), "하나\n둘\n셋");
  // FitFrontBg must have given the plate the input's current height.
  EXPECT_FLOAT_EQ(block_->rtfFrontBg->rect().height, block_->rtfInput->sizeDelta.y);
  EXPECT_FLOAT_EQ(block_->rtfFrontBg->offsetMax().x, -0.5002136f);
  block_->SetBottomOffset(80);
  EXPECT_EQ(block_->ModesController()->BottomBarHeight, 80);
  native().Select();
  // Ending the edit from the keyboard must not count as a submit.
  native().EndEdit(platform::EndEditReason::KeyboardDone);
  EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace UI
