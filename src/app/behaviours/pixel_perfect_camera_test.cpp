/*
 * Runs whole frames and reads the camera's orthographic size afterwards, since the component does
 * its work in a frame hook that fires after the updates. The fixture puts the camera and the
 * component on one object; tests vary the screen, the reference resolution or the target texture
 * and tick once per case. The last test builds its own runtime to have an object without a camera.
 */
#include "app/behaviours/pixel_perfect_camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/camera.h"
#include "platform/scene/capture/render_texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

class PixelPerfectCameraTest : public ::testing::Test {
 protected:
  PixelPerfectCameraTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    platform::GameObject* go = platform::GameObject::Create("Camera", &runtime_.scene().root());
    camera_ = go->AddComponent<platform::Camera>();
    pixelPerfect_ = go->AddComponent<PixelPerfectCamera>();
  }
  // Replaces the whole device; a camera without a target texture takes its pixel size from it.
  void SetScreen(int w, int h) {
    platform::DeviceProfile p;
    p.screenWidth = w;
    p.screenHeight = h;
    runtime_.SetDevice(std::make_unique<platform::LocalDevice>(p));
  }

  platform::Runtime runtime_;
  platform::Camera* camera_ = nullptr;
  PixelPerfectCamera* pixelPerfect_ = nullptr;
};

TEST_F(PixelPerfectCameraTest, SizeFollowsTheWholeNumberScaleOfTheReference) {
  struct Case {
    const char* name;
    int w, h;
    PixelPerfectCamera::Resolution reference;
    float size;
  };
  // The size is height × 0.5 / (scale × 100). For 1080 × 1920 the whole quotients are 1080 / 375 =
  // 2 and 1920 / 667 = 2, giving 960 / 200 = 4.8. At 2400 × 1080 they are 6 and 1, so the smaller
  // one gives 540 / 100 = 5.4.
  const Case cases[] = {
      {"1080 x 1920: scale min(2, 2)", 1080, 1920, {375, 667}, 4.8f},
      {"the reference itself: scale 1", 375, 667, {375, 667}, 3.335f},
      {"smaller than the reference: scale at least 1", 300, 500, {375, 667}, 2.5f},
      {"wide screen: the height decides", 2400, 1080, {375, 667}, 5.4f},
      {"1440 x 2960: scale min(4, 3)", 1440, 2960, {375, 667}, 2960 * 0.5f / 300},
      {"reference width 0 counts as 0: scale 1", 1080, 1920, {0, 667}, 9.6f},
      {"reference height 0 as well", 1080, 1920, {375, 0}, 9.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetScreen(c.w, c.h);
    pixelPerfect_->referenceResolution = c.reference;
    runtime_.Tick();
    EXPECT_FLOAT_EQ(camera_->orthographicSize, c.size);
  }
}

TEST_F(PixelPerfectCameraTest, ATargetTextureIsMeasuredInsteadOfTheScreen) {
  SetScreen(1080, 1920);
  // Scale 5 gives 1667.5 / 500 = 3.335, while the screen would have given 4.8.
  camera_->targetTexture = std::make_shared<platform::RenderTexture>(1875, 3335, 24);  // five times the reference
  runtime_.Tick();
  EXPECT_FLOAT_EQ(camera_->orthographicSize, 3335 * 0.5f / 500);
}

TEST_F(PixelPerfectCameraTest, LeavesTheCameraAloneWhenItCannotApply) {
  SetScreen(1080, 1920);
  struct Case {
    const char* name;
    bool orthographic;
    bool enabled;
    int pixelsPerUnit;
  };
  // Each case breaks just one condition and sets the others to working values, so no case leans on
  // the one before.
  const Case cases[] = {{"perspective camera", false, true, 100},
                        {"switched off", true, false, 100},
                        {"no pixels per unit", true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With this screen a working component would set 4.8, so a size still at 5 shows that it left
    // the camera alone.
    camera_->orthographicSize = 5;
    camera_->orthographic = c.orthographic;
    pixelPerfect_->SetEnabled(c.enabled);
    pixelPerfect_->assetsPixelsPerUnit = c.pixelsPerUnit;
    runtime_.Tick();
    EXPECT_FLOAT_EQ(camera_->orthographicSize, 5);
  }
}

// Passes when the frame completes: the hook runs, finds no camera and returns.
TEST(PixelPerfectCameraAloneTest, WithoutACameraNothingHappens) {
  platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  platform::GameObject::Create("NoCamera", &runtime.scene().root())->AddComponent<PixelPerfectCamera>();
  runtime.Tick();
  SUCCEED();
}

}  // namespace
