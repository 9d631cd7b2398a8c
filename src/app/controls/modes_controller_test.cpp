/*
 * Runs the follower on a simulated phone with a canvas, a camera, a bar and one input. The fixture
 * wires the follower's callbacks to a log, so tests can check both where the input's bottom edge
 * ends up and in which order the owner hears of events. Positions are read from the input's world
 * rectangle, apart from the follower's own measurement.
 */
#include "app/controls/modes_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/view_template.h"

namespace UI {
namespace {

using platform::GameObject;

// A phone of 540 × 1200 pixels under a 1080 × 1920 reference: half a pixel per canvas unit, so the
// canvas is 1080 × 2400 units and a keyboard of K pixels is 2K units tall.
class ModesControllerTest : public ::testing::Test {
 protected:
  static constexpr float kOffset = 20;
  static constexpr float kBottomBar = 100;
  static constexpr float kRestY = 20;

  ModesControllerTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    platform::DeviceProfile phone;
    phone.screenWidth = 540;
    phone.screenHeight = 1200;
    runtime_.SetDevice(std::make_unique<platform::LocalDevice>(phone));
    GameObject* canvasObject = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_ = canvasObject->AddComponent<platform::Canvas>();
    auto* scaler = canvasObject->AddComponent<platform::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->Apply(540, 1200);
    camera_ = GameObject::Create("Camera", &runtime_.scene().root())->AddComponent<platform::Camera>();
    camera_->orthographicSize = 6;

    GameObject* bar = GameObject::Create("Bar", canvasObject);
    // The bar stays inactive until the follower's fields are set, because Awake subscribes to the
    // input's events only when resizeVerticalInputField is already there.
    bar->SetActive(false);
    platform::RectTransform& barRect = bar->transform();
    barRect.anchorMin = {0, 0};
    barRect.anchorMax = {1, 0};
    barRect.pivot = {0.5f, 0};
    barRect.sizeDelta = {0, 100};
    GameObject* inputObject = GameObject::Create("Input", bar);
    platform::RectTransform& rt = inputObject->transform();
    rt.anchorMin = rt.anchorMax = {0.5f, 0};
    // With the pivot at the bottom, a growing input extends upwards and its bottom edge stays put.
    rt.pivot = {0.5f, 0};
    rt.sizeDelta = {800, 60};
    rt.anchoredPosition = {0, kRestY};
    input_ = inputObject->AddComponent<platform::NativeInputField>();
    follower_ = bar->AddComponent<ModesController>();
    follower_->resizeVerticalInputField = input_;
    follower_->offsetHeight = kOffset;
    follower_->BottomBarHeight = kBottomBar;
    follower_->onKeyboardHeightChanged = [this](int h) {
      // Logging the bottom inside the callback shows that the move came before the owner was told.
      heard_.push_back("keyboard " + std::to_string(h) + " at " + std::to_string(static_cast<int>(Bottom())));
    };
    follower_->onResizeVerticalSizeChanged = [this](platform::Vector2 s) {
      heard_.push_back("size " + std::to_string(static_cast<int>(s.y)));
    };
    follower_->onResizeVerticalEndEdit = [this](const std::string& text, platform::EndEditReason r) {
      heard_.push_back("end " + text + (r == platform::EndEditReason::KeyboardDone ? " done" : " other"));
    };
    bar->SetActive(true);
  }
  // The input's bottom edge above the bottom of the screen, in canvas units.
  float Bottom() const { return input_->transform().worldRect().y; }
  void UseCamera() {
    canvas_->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
    canvas_->worldCamera = camera_;
  }

  // Before the runtime: an input still being edited when the scene goes ends its edit, and is heard.
  std::vector<std::string> heard_;
  platform::Runtime runtime_;
  platform::Canvas* canvas_ = nullptr;
  platform::Camera* camera_ = nullptr;
  platform::NativeInputField* input_ = nullptr;
  ModesController* follower_ = nullptr;
};

TEST_F(ModesControllerTest, TheInputEndsOffsetAndBarAboveTheKeyboardOnEitherKindOfCanvas) {
  struct Case {
    const char* name;
    bool camera;
    int keyboardPx;
    float bottom;
  };
  // The 800 is 400 pixels at half a pixel per unit, so the open keyboard gives 20 + 100 + 800 =
  // 920. The camera cases stay last because UseCamera is not undone between cases.
  const Case cases[] = {
      {"overlay, keyboard closed", false, 0, kOffset + kBottomBar},
      {"overlay, keyboard of 400 px", false, 400, kOffset + kBottomBar + 800},
      {"camera, keyboard closed", true, 0, kOffset + kBottomBar},
      {"camera, keyboard of 400 px", true, 400, kOffset + kBottomBar + 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.camera) UseCamera();
    // The keyboard height is set before the selection, so the lift has to come from the start of
    // the edit and not from a keyboard report.
    runtime_.keyboard().SetShownHeight(c.keyboardPx);
    input_->Select();
    EXPECT_NEAR(Bottom(), c.bottom, 0.01);
    // Compares the follower's own measurement with the same target; a missing value becomes -1 and
    // fails.
    EXPECT_NEAR(follower_->AbsoluteBottom().value_or(-1), c.bottom, 0.01);
    input_->EndEdit(platform::EndEditReason::KeyboardDone);
    EXPECT_NEAR(Bottom(), kRestY, 0.01);
  }
}

TEST_F(ModesControllerTest, KeyboardReportsMoveOnlyASelectedInputAndAreAlwaysPassedOn) {
  // Without focus ResizeStep returns early, yet the report still reaches the owner, with the
  // bottom at 20.
  runtime_.keyboard().SetShownHeight(300);
  EXPECT_NEAR(Bottom(), kRestY, 0.01);
  input_->Select();  // the keyboard is up before the edit begins
  // Selecting at 300 pixels lifted the bottom to 120 + 600 = 720; the report of 100 pixels brings
  // it down to 120 + 200 = 320.
  runtime_.keyboard().SetShownHeight(100);
  input_->Type("글");
  input_->EndEdit(platform::EndEditReason::KeyboardDone);
  EXPECT_EQ(follower_->keyboardHeight, 0);
  // The closing keyboard is reported once focus is gone but before OnEndEdit restores the
  // position, so the bottom still reads 320 instead of 120. The end of the edit is heard last.
  EXPECT_EQ(heard_, (std::vector<std::string>{"keyboard 300 at 20", "keyboard 100 at 320", "keyboard 0 at 320",
                                              "end 글 done"}));
  EXPECT_NEAR(Bottom(), kRestY, 0.01);
}

TEST_F(ModesControllerTest, AGrowingInputStaysAboveTheKeyboardWhileSelected) {
  input_->lineHeight = 30;
  input_->SetVerticalResizeMode(200);
  input_->Type("하나\n둘");  // not selected: it grows where it is, and nobody is told
  EXPECT_NEAR(Bottom(), kRestY, 0.01);
  runtime_.keyboard().SetShownHeight(200);
  input_->Select();
  // Drops the earlier keyboard reports so that the log holds just what the next typing causes.
  heard_.clear();
  input_->Type("하나\n둘\n셋");
  // The target is 20 + 100 + 200 / 0.5 = 520, whatever the input's new height.
  EXPECT_NEAR(Bottom(), kOffset + kBottomBar + 400, 0.01);
  EXPECT_EQ(heard_, (std::vector<std::string>{"size 120"}));
}

}  // namespace
}  // namespace UI
