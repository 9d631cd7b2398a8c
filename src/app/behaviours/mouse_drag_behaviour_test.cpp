/*
 * Drives the drag behaviour through the scene's pointer input rather than by calling its handlers,
 * so hit testing and the start of a drag are part of what is checked. The fixture gives the
 * runtime a 1080 × 1920 screen, and each test presses on an element, moves the pointer and
 * compares the element's centre. The first test is bounded by the device's pixels, the second by a
 * scaled canvas.
 */
#include "app/behaviours/mouse_drag_behaviour.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

namespace {

using platform::Vector2;

class MouseDragBehaviourTest : public ::testing::Test {
 protected:
  MouseDragBehaviourTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    platform::DeviceProfile screen;
    screen.screenWidth = 1080;
    screen.screenHeight = 1920;
    runtime_.SetDevice(std::make_unique<platform::LocalDevice>(screen));
  }
  // A 100 × 100 element centred at (cx, cy) under parent.
  platform::GameObject* Element(platform::GameObject& parent, Vector2 centre) {
    platform::GameObject* go = platform::GameObject::Create("Bubble", &parent);
    // With both anchors at the parent's corner, the anchored position is the element's centre in
    // the same coordinates as the pointer.
    go->transform().anchorMin = go->transform().anchorMax = {0, 0};
    go->transform().anchoredPosition = centre;
    go->transform().sizeDelta = {100, 100};
    // The picture is what the pointer hits; the drag behaviour itself catches no touches.
    go->AddComponent<platform::Image>();
    go->AddComponent<MouseDragBehaviour>();
    return go;
  }
  static Vector2 Centre(platform::GameObject* go) { return go->transform().worldRect().center(); }

  platform::Runtime runtime_;
};

TEST_F(MouseDragBehaviourTest, AStepThatPutsACornerOffScreenIsUndoneAndTheNextStepCountsFromThePointer) {
  platform::GameObject* go = Element(runtime_.scene().root(), {500, 500});
  auto& p = runtime_.scene().pointers();
  p.Press(Vector2{500, 500});
  p.MoveTo({520, 500});  // starts the drag here; the element stays
  struct Step {
    const char* name;
    Vector2 pointer;
    Vector2 centre;
  };
  // Steps build on each other. The move to 1120 would put the centre at 700 + 400 = 1100 and the
  // right edge at 1150, so it is undone; 1450 gives 600 + 430 = 1030 with the edge at exactly
  // 1080, also undone; 1879 adds 429 and ends at 1079.
  const Step steps[] = {
      {"right by 200", {720, 500}, {700, 500}},
      {"the right edge would pass 1080: undone", {1120, 500}, {700, 500}},
      // Measured from 1120, not from 720 where the element last moved.
      {"left by 100 from the new pointer", {1020, 500}, {600, 500}},
      {"the right edge at exactly 1080 is off the screen", {1450, 500}, {600, 500}},
      {"the right edge just inside", {1879, 500}, {1029, 500}},
      {"below the bottom", {1879, -100}, {1029, 500}},
      {"up", {1879, 900}, {1029, 1500}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    p.MoveTo(s.pointer);
    EXPECT_EQ(Centre(go), s.centre);
    // Holds after undone steps too, because the pointer position is stored whether or not the move
    // was kept.
    EXPECT_EQ(go->GetComponent<MouseDragBehaviour>()->lastMousePosition, s.pointer);
  }
  p.Release();
  EXPECT_EQ(Centre(go), (Vector2{1029, 1500}));
}

TEST_F(MouseDragBehaviourTest, OnAScaledCanvasTheScreenIsTheCanvas) {
  platform::GameObject* canvas = platform::GameObject::Create("Canvas", &runtime_.scene().root());
  auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
  scaler->referenceResolution = {540, 960};
  scaler->Apply(1080, 1920);  // 540 × 960 canvas units
  platform::GameObject* go = Element(*canvas, {300, 300});
  auto& p = runtime_.scene().pointers();
  p.Press(Vector2{300, 300});
  p.MoveTo({320, 300});
  // An edge at 550 would still fit the device's 1080 pixels, so only the canvas limit can undo
  // this step. The next one adds 580 - 520 = 60 to the old centre.
  p.MoveTo({520, 300});  // right edge at 550 > 540: undone
  EXPECT_EQ(Centre(go), (Vector2{300, 300}));
  p.MoveTo({580, 300});
  EXPECT_EQ(Centre(go), (Vector2{360, 300}));
}

}  // namespace
