/*
 * Runs one camera object through real frames on a manual clock and checks the screen size and the
 * clears the camera recorded. The steps build on each other: first frame, later frame, explicit
 * call, then disabled.
 */
#include "app/behaviours/camera_resolution.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

TEST(CameraResolutionTest, ForcesFullScreen1080By1920AndClearsToOpaqueBlackBeforeEachCull) {
  platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  auto& device = static_cast<platform::LocalDevice&>(runtime.device());
  device.SetResolution(720, 1280, false);
  platform::GameObject* go = platform::GameObject::Create("Camera", &runtime.scene().root());
  auto* camera = go->AddComponent<platform::Camera>();
  // With the camera's own clearing off, a recorded clear can only come from the component.
  camera->clearFlags = platform::CameraClearFlags::Nothing;
  auto* resolution = go->AddComponent<CameraResolution>();
  EXPECT_EQ(device.ScreenWidth(), 720) << "not before its first frame";

  const platform::Camera::ClearCall black{true, true, {0, 0, 0, 1}};
  runtime.Tick();
  EXPECT_EQ(device.ScreenWidth(), 1080);
  EXPECT_EQ(device.ScreenHeight(), 1920);
  EXPECT_TRUE(device.IsFullScreen());
  EXPECT_EQ(camera->clears(), std::vector<platform::Camera::ClearCall>{black});

  device.SetResolution(720, 1280, false);
  runtime.Tick();
  EXPECT_EQ(device.ScreenWidth(), 720) << "only on its first frame and when asked";
  // Still a single entry after a second frame, so the list holds one frame's clears and the
  // component clears once in each.
  EXPECT_EQ(camera->clears(), std::vector<platform::Camera::ClearCall>{black});
  resolution->UpdateResolution();
  EXPECT_EQ(device.ScreenWidth(), 1080);
  EXPECT_TRUE(device.IsFullScreen());

  resolution->SetEnabled(false);
  runtime.Tick();
  EXPECT_TRUE(camera->clears().empty());
}

}  // namespace
