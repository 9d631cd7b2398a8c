/*
 * Checks both duties of the mask with a scroll area behind it and a button playing the text input.
 * Drags are judged by what a counter on the scroll area receives, and taps by how often the
 * button's click event fires.
 */
#include "app/behaviours/drag_mask_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/behaviours/raycast_collider.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace {

// Stands for the scroll area behind the mask: it counts the drags that reach it.
class DragCounter : public platform::Component, public platform::DragHandler {
 public:
  // Begin, move and end each add one, so a drag with a single move counts 3.
  int drags = 0;
  void OnBeginDrag(const platform::PointerEventData&) override { ++drags; }
  void OnDrag(const platform::PointerEventData&) override { ++drags; }
  void OnEndDrag(const platform::PointerEventData&) override { ++drags; }
};

// The input and the mask are both children of the scroll area, so a drag the mask did not take
// could climb to the counter.
class DragMaskObjectTest : public ::testing::Test {
 public:
  DragMaskObjectTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    scroll_ = platform::GameObject::Create("Scroll", &runtime_.scene().root());
    scroll_->transform().sizeDelta = {600, 600};
    scroll_->AddComponent<platform::Image>();
    counter_ = scroll_->AddComponent<DragCounter>();
    platform::GameObject* input = platform::GameObject::Create("Input", scroll_);
    input_ = input->AddComponent<platform::Button>();
    input_->onClick().Subscribe(lifetime_, [this] { ++focused_; });
    mask_ = platform::GameObject::Create("Mask", scroll_);
    mask_->AddComponent<RaycastCollider>();
    mask_->AddComponent<DragMaskObject>()->if1 = input;
  }
  platform::PointerInput& pointers() { return runtime_.scene().pointers(); }

  platform::Runtime runtime_;
  platform::Lifetime lifetime_;
  platform::GameObject* scroll_ = nullptr;
  platform::GameObject* mask_ = nullptr;
  platform::Button* input_ = nullptr;
  DragCounter* counter_ = nullptr;
  int focused_ = 0;
};

TEST_F(DragMaskObjectTest, ADragStartedOnTheMaskNeverReachesTheScrollBehind) {
  pointers().Press(mask_);
  pointers().MoveBy({0, 80});
  pointers().MoveBy({0, 80});
  pointers().Release();
  EXPECT_EQ(counter_->drags, 0);
  EXPECT_EQ(focused_, 0) << "a drag is no tap";
  // Beside the mask the scroll still drags.
  pointers().Press(platform::Vector2{-250, -250});
  pointers().MoveBy({0, 80});
  pointers().Release();
  // One begin, one move and one end: this shows the zero above is the mask's doing and not a
  // counter that never counts.
  EXPECT_EQ(counter_->drags, 3);
}

TEST_F(DragMaskObjectTest, ATapOnTheMaskIsTheInputsTap) {
  struct Case {
    const char* name;
    std::function<void(DragMaskObjectTest&)> setup;
    int focused;
  };
  // The cases share one fixture and their setups pile up, so the working link has to come first.
  const Case cases[] = {
      {"linked input", [](DragMaskObjectTest&) {}, 1},
      {"input not interactable", [](DragMaskObjectTest& t) { t.input_->interactable = false; }, 0},
      {"input hidden", [](DragMaskObjectTest& t) { t.input_->gameObject().SetActive(false); }, 0},
      {"input gone",
       [](DragMaskObjectTest& t) {
         // The frame that follows carries out the destruction and leaves input_ dangling, so this
         // case has to stay last.
         platform::GameObject::Destroy(&t.input_->gameObject());
         t.runtime_.Tick();
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setup(*this);
    focused_ = 0;
    // The result is Clicked even when the input refuses, because the mask itself is always
    // interactable.
    EXPECT_EQ(runtime_.scene().Tap(mask_), platform::TapResult::Clicked);
    pointers().Press(mask_);
    pointers().Release();
    // Each round taps twice, once through Tap and once by press and release, so a working link
    // counts 2.
    EXPECT_EQ(focused_, 2 * c.focused);
  }
}

}  // namespace
