/*
 * Checks what code running inside a frame sees of taps made before it. A tap goes through the
 * scene, then NextFrame runs one tick with a temporary hook that copies the event system's state,
 * and the tests compare that copy. The copy is needed because EndFrame resets the touch count and
 * the over-UI flag, so reading them after the tick would not show the touch.
 */
#include "platform/scene/event_system.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace platform {
namespace {

class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {
    canvas_ = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_->transform().sizeDelta = {1080, 1920};
    canvas_->transform().anchoredPosition = {540, 960};
  }
  EventSystem& events() { return runtime_.scene().eventSystem(); }
  // What a component reading the event system during the next frame sees.
  struct Seen {
    // No real count is negative, so -1 in a result means the hook did not run.
    int touches = -1;
    bool overUI = false;
    GameObject* selected = nullptr;
  };
  Seen NextFrame() {
    Seen seen;
    Disposable hook = runtime_.AddFrameHook([&] {
      seen = {events().touchCount(), events().IsPointerOverGameObject(), events().currentSelectedGameObject()};
    });
    clock_->Advance(1.0 / 60);
    runtime_.Tick();
    // The hook writes to a local variable by reference, so it must be gone before this method
    // returns.
    hook.Dispose();
    return seen;
  }
  GameObject* Make(const char* name, Vector2 pos, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? parent : canvas_);
    go->transform().anchoredPosition = pos;
    return go;
  }

  // Borrowed: the runtime owns the clock. It must stay declared before runtime_, whose initializer
  // reads it.
  ManualClock* clock_;
  Runtime runtime_;
  GameObject* canvas_ = nullptr;
};

TEST_F(EventSystemTest, AnInjectedTapIsATouchDuringTheNextFrameOnly) {
  GameObject* button = Make("Button", {0, 0});
  button->AddComponent<Button>();
  EXPECT_EQ(runtime_.scene().Tap(button), TapResult::Clicked);
  Seen first = NextFrame();
  EXPECT_EQ(first.touches, 1);
  EXPECT_TRUE(first.overUI);
  EXPECT_EQ(first.selected, button);
  Seen second = NextFrame();
  EXPECT_EQ(second.touches, 0);
  EXPECT_FALSE(second.overUI);
  EXPECT_EQ(second.selected, button) << "the selection stays until another press";
}

TEST_F(EventSystemTest, APressSelectsTheNearestInteractableTapHandler) {
  GameObject* button = Make("Button", {-300, 0});
  auto* b = button->AddComponent<Button>();
  // The face has an image but no tap handler, so the search has to climb to its parent, the
  // button.
  GameObject* face = Make("Face", {}, button);
  face->AddComponent<Image>();
  GameObject* picture = Make("Picture", {300, 0});
  picture->AddComponent<Image>();
  GameObject* off = Make("Disabled", {0, 400});
  off->AddComponent<Button>()->interactable = false;

  struct Case {
    const char* name;
    GameObject* tapped;
    bool overUI;
    GameObject* selected;
  } cases[] = {
      {"the face of a button selects the button", face, true, button},
      {"a plain picture clears the selection", picture, true, nullptr},
      {"a button that takes no taps selects nothing", off, true, nullptr},
      {"an empty spot is no UI element", Make("Nothing", {0, -600}), false, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    b->interactable = true;
    // Starting each case with the button selected proves that an expected null comes from the tap
    // and not from a selection that was never made.
    events().SetSelectedGameObject(button);
    runtime_.scene().Tap(k.tapped);
    Seen seen = NextFrame();
    // A tap on an empty spot still counts as a touch; only the over-UI flag tells it apart.
    EXPECT_EQ(seen.touches, 1);
    EXPECT_EQ(seen.overUI, k.overUI);
    EXPECT_EQ(seen.selected, k.selected);
  }
}

TEST_F(EventSystemTest, ATapOnAnInactiveNodeIsNoTouchAndAGoneSelectionReadsAsNone) {
  GameObject* button = Make("Button", {0, 0});
  button->AddComponent<Button>();
  runtime_.scene().Tap(button);
  // Uses up the first tap's touch, so the zero expected below speaks for the refused tap alone.
  NextFrame();
  button->SetActive(false);
  EXPECT_EQ(runtime_.scene().Tap(button), TapResult::Inactive);
  EXPECT_EQ(NextFrame().touches, 0);
  GameObject::Destroy(button);
  NextFrame();  // destroyed at its end
  // The selection is held as an ObjectRef, whose token expires with the button, so the stale
  // pointer is not handed out.
  EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace platform
