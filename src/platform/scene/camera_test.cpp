/*
 * Drives a camera through runtime ticks and checks how often it culls, which clears it records and
 * in what order, and how world points map to pixels. No test here looks at rendered pixels.
 */
#include "platform/scene/camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/capture/render_texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// The lifetime is declared after the runtime and so is destroyed first, which ends the counting
// subscription before the camera goes.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() : runtime_(std::make_unique<ManualClock>()) {
    camera_ = GameObject::Create("Camera", &runtime_.scene().root())->AddComponent<Camera>();
    camera_->onPreCull().Subscribe(lifetime_, [this](Camera&) { ++preCulls_; });
  }
  Runtime runtime_;
  Lifetime lifetime_;
  Camera* camera_ = nullptr;
  int preCulls_ = 0;
};

TEST_F(CameraTest, AnEnabledCameraCullsOnceAFrameAfterTheUpdates) {
  runtime_.Tick();
  runtime_.Tick();
  EXPECT_EQ(preCulls_, 2);
  camera_->SetEnabled(false);
  runtime_.Tick();
  // Activating the object does not bring back a camera that was itself disabled, so the count
  // stays at two until the camera is enabled again.
  camera_->gameObject().SetActive(true);
  EXPECT_EQ(preCulls_, 2);
  camera_->SetEnabled(true);
  runtime_.Tick();
  EXPECT_EQ(preCulls_, 3);
  EXPECT_EQ(camera_->passes(), 3);
}

TEST_F(CameraTest, ClearsOfThePreCullComeBeforeTheCamerasOwn) {
  const Color black{0, 0, 0, 1};
  // Clears from inside the event, so black must head every list. Each tick starts a new list, so
  // the cases do not add up.
  camera_->onPreCull().Subscribe(lifetime_, [&](Camera& c) { c.Clear(true, true, black); });
  camera_->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
  struct Case {
    CameraClearFlags flags;
    std::vector<Camera::ClearCall> clears;
  };
  const Case cases[] = {
      {CameraClearFlags::Nothing, {{true, true, black}}},
      {CameraClearFlags::Depth, {{true, true, black}, {true, false, camera_->backgroundColor}}},
      {CameraClearFlags::SolidColor, {{true, true, black}, {true, true, camera_->backgroundColor}}},
  };
  for (const Case& c : cases) {
    camera_->clearFlags = c.flags;
    runtime_.Tick();
    EXPECT_EQ(camera_->clears(), c.clears) << static_cast<int>(c.flags);
  }
}

TEST_F(CameraTest, DrawsIntoItsTargetOrOntoTheScreen) {
  EXPECT_EQ(camera_->pixelWidth(), runtime_.device().ScreenWidth());
  EXPECT_EQ(camera_->pixelHeight(), runtime_.device().ScreenHeight());
  camera_->targetTexture = std::make_shared<RenderTexture>(640, 360, 24);
  EXPECT_EQ(camera_->pixelWidth(), 640);
  EXPECT_EQ(camera_->pixelHeight(), 360);
}

TEST_F(CameraTest, WorldPointsLandOnItsPixelsAroundTheCentre) {
  camera_->targetTexture = std::make_shared<RenderTexture>(1000, 2000, 24);
  // Gives 100 pixels per unit around the centre (500, 1000), so (-5, -10) is the bottom-left
  // corner.
  camera_->orthographicSize = 10;
  const struct {
    Vector3 world;
    Vector3 screen;
  } cases[] = {
      {{0, 0, 0}, {500, 1000, 0}},
      {{0, 10, 3}, {500, 2000, 3}},
      {{-5, -10, 0}, {0, 0, 0}},
      {{5, 10, 0}, {1000, 2000, 0}},
  };
  for (const auto& c : cases) {
    const Vector3 s = camera_->WorldToScreenPoint(c.world);
    EXPECT_FLOAT_EQ(s.x, c.screen.x);
    EXPECT_FLOAT_EQ(s.y, c.screen.y);
    EXPECT_FLOAT_EQ(s.z, c.screen.z);
  }
  // The scale becomes zero, so x stays at half the width, 500, whatever the point.
  camera_->orthographicSize = 0;
  EXPECT_FLOAT_EQ(camera_->WorldToScreenPoint({7, 7, 0}).x, 500) << "a camera that sees nothing divides by nothing";
}

}  // namespace
}  // namespace platform
