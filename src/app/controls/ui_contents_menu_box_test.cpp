/*
 * Checks the button box inside a running scene whose time is advanced by hand. The fixture adopts
 * the built template into a canvas, places two foreign elements beside it and collects each
 * outside report in outside_. Tests choose a layout, tap or inject a touch, run one frame so that
 * the box's Update sees it, and then compare the collected reports.
 */
#include "app/controls/ui_contents_menu_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

using eButtonType = UI_Contents_MenuBox::eButtonType;
using platform::GameObject;

class MenuBoxTest : public ::testing::Test {
 protected:
  // The runtime takes ownership of the clock, while clock_ stays as a plain pointer for advancing
  // it. Members are initialised in declaration order, so clock_ must stay declared before
  // runtime_, or the runtime would be given an uninitialised pointer.
  MenuBoxTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    canvas_ = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_->transform().sizeDelta = {1080, 1920};
    canvas_->transform().anchoredPosition = {540, 960};
    box_ = canvas_->Adopt(UI_Contents_MenuBox::BuildTemplate())->GetComponent<UI_Contents_MenuBox>();
    box_->onSelectOutside = [this](GameObject* go) { outside_.push_back(go); };
    // Elsewhere on the page: a button and a plain picture.
    other_ = GameObject::Create("OtherButton", canvas_);
    // At 600 from the canvas centre, this button and the picture below stay clear of the box,
    // which is 360 high.
    other_->transform().anchoredPosition = {0, -600};
    other_->AddComponent<platform::Button>();
    picture_ = GameObject::Create("Picture", canvas_);
    picture_->transform().anchoredPosition = {0, 600};
    // With no Button component, a tap on the picture selects nothing, which gives the tests their
    // null report.
    picture_->AddComponent<platform::Image>();
  }
  // Time moves before the tick, so the frame runs with the new time.
  void Frame() {
    clock_->Advance(1.0 / 60);
    runtime_.Tick();
  }
  // Taps the node and runs the frame in which the box sees the touch.
  void TapAndFrame(GameObject* go) {
    runtime_.scene().Tap(go);
    Frame();
  }

  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  GameObject* canvas_ = nullptr;
  UI_Contents_MenuBox* box_ = nullptr;
  GameObject* other_ = nullptr;
  GameObject* picture_ = nullptr;
  std::vector<GameObject*> outside_;
};

TEST_F(MenuBoxTest, EachLayoutShowsOnlyItsGroupAndLabels) {
  EXPECT_EQ(box_->ButtonType(), eButtonType::None);
  // Going through the two-button layout first gives Set_1ButtonType something to switch off; in a
  // fresh template these groups are inactive anyway.
  box_->Set_2ButtonType("수정", "삭제");
  box_->Set_1ButtonType("신고");
  EXPECT_EQ(box_->ButtonType(), eButtonType::Button_1);
  EXPECT_TRUE(box_->obj1Button->activeSelf());
  EXPECT_FALSE(box_->obj2Button->activeSelf());
  EXPECT_FALSE(box_->obj3Button->activeSelf());
  EXPECT_FALSE(box_->btn2Button_1st->gameObject().activeSelf());
  EXPECT_FALSE(box_->btn2Button_2nd->gameObject().activeSelf());
  EXPECT_EQ(box_->txt1Button->text, "신고");

  box_->Set_2ButtonType("수정", "삭제");
  EXPECT_EQ(box_->ButtonType(), eButtonType::Button_2);
  EXPECT_FALSE(box_->obj1Button->activeSelf());
  EXPECT_TRUE(box_->obj2Button->activeSelf());
  // Set_1ButtonType had switched both buttons off on their own, so this fails if Set_2ButtonType
  // activates just the group.
  EXPECT_TRUE(box_->btn2Button_1st->gameObject().activeSelf());
  EXPECT_TRUE(box_->btn2Button_2nd->gameObject().activeSelf());
  EXPECT_FALSE(box_->obj3Button->activeSelf());
  EXPECT_EQ(box_->txt2Button_1st->text, "수정");
  EXPECT_EQ(box_->txt2Button_2nd->text, "삭제");

  box_->Set_3ButtonType("고정", "수정", "삭제");
  EXPECT_EQ(box_->ButtonType(), eButtonType::Button_3);
  EXPECT_FALSE(box_->obj1Button->activeSelf());
  EXPECT_FALSE(box_->obj2Button->activeSelf());
  EXPECT_TRUE(box_->obj3Button->activeSelf());
  EXPECT_EQ(box_->txt3Button_3rd->text, "삭제");

  // The label setters change labels only.
  box_->Set_2Button_Text("가", "나", "다");
  EXPECT_EQ(box_->txt3Button_1st->text, "가");
  EXPECT_EQ(box_->txt3Button_2nd->text, "나");
  EXPECT_EQ(box_->txt3Button_3rd->text, "다");
  // The three-argument call must leave the two-button labels alone, although both overloads share
  // a name.
  EXPECT_EQ(box_->txt2Button_1st->text, "수정");
  box_->Set_2Button_Text("하나", "둘");
  box_->Set_1Button_Text("셋");
  EXPECT_EQ(box_->txt2Button_1st->text, "하나");
  EXPECT_EQ(box_->txt2Button_2nd->text, "둘");
  EXPECT_EQ(box_->txt1Button->text, "셋");
  // Labels of the two hidden groups were just written, yet the three-button layout has to stay
  // current.
  EXPECT_EQ(box_->ButtonType(), eButtonType::Button_3);
  EXPECT_TRUE(box_->obj3Button->activeSelf());
}

TEST_F(MenuBoxTest, InTheNoneLayoutEveryTouchOverTheUiIsOutside) {
  ASSERT_TRUE(box_->checkTouch);
  TapAndFrame(other_);
  TapAndFrame(picture_);
  // The button is reported as itself and the picture as null, in tapping order.
  EXPECT_EQ(outside_, (std::vector<GameObject*>{other_, nullptr}));
  Frame();
  EXPECT_EQ(outside_.size(), 2u) << "a touch counts during one frame only";
}

TEST_F(MenuBoxTest, TouchesOnTheCurrentButtonsAreInsideAndOthersOutside) {
  box_->Set_2ButtonType("수정", "삭제");
  struct Case {
    const char* name;
    GameObject* tapped;
    bool outside;
  } cases[] = {
      {"first button", &box_->btn2Button_1st->gameObject(), false},
      {"second button", &box_->btn2Button_2nd->gameObject(), false},
      {"a button elsewhere", other_, true},
      {"a picture elsewhere", picture_, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // All cases share outside_, so each one starts from an empty list and its count covers a
    // single tap.
    outside_.clear();
    TapAndFrame(k.tapped);
    EXPECT_EQ(outside_.size(), k.outside ? 1u : 0u);
  }
  // The buttons of another layout are outside the current one.
  box_->Set_1ButtonType("신고");
  outside_.clear();
  // This button's group is now switched off, so the touch is injected with the button named as the
  // selection. It is reported because IsOwnButton looks at btn1Button alone in this layout.
  runtime_.scene().eventSystem().InjectTouch(true, &box_->btn2Button_1st->gameObject());
  Frame();
  EXPECT_EQ(outside_, std::vector<GameObject*>{&box_->btn2Button_1st->gameObject()});
}

TEST_F(MenuBoxTest, NothingIsReportedWithoutWatchingOrOffTheUi) {
  // A touch exists but is not over the UI, so Update stops before it looks at the selection.
  runtime_.scene().eventSystem().InjectTouch(false, nullptr);
  Frame();
  EXPECT_TRUE(outside_.empty()) << "a touch over no UI element";
  box_->checkTouch = false;
  TapAndFrame(other_);
  EXPECT_TRUE(outside_.empty());
  // Watching is turned on again so that the inactive box is the one remaining reason for silence.
  box_->checkTouch = true;
  box_->gameObject().SetActive(false);
  TapAndFrame(other_);
  EXPECT_TRUE(outside_.empty()) << "an inactive box watches nothing";
}

}  // namespace
}  // namespace UI
