/*
 * Checks how a canvas maps its units to world positions, as an overlay and through a camera, and
 * which canvas an object belongs to, on a 540 × 1200 screen with round scale factors.
 */
#include "platform/scene/canvas.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/view_template.h"

namespace platform {
namespace {

class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() : runtime_(std::make_unique<ManualClock>()) {
    DeviceProfile phone;
    phone.screenWidth = 540;
    phone.screenHeight = 1200;
    runtime_.SetDevice(std::make_unique<LocalDevice>(phone));
    GameObject* go = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_ = go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    // The scale follows the width, 540 / 1080 = 0.5; the height ratio would give 0.625.
    scaler->Apply(540, 1200);  // half a pixel per unit: 1080 × 2400 units
    camera_ = GameObject::Create("Camera", &runtime_.scene().root())->AddComponent<Camera>();
    camera_->orthographicSize = 6;
  }
  Runtime runtime_;
  Canvas* canvas_ = nullptr;
  Camera* camera_ = nullptr;
};

TEST_F(CanvasTest, OverlayWorldIsScreenPixels) {
  EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 0.5f);
  EXPECT_FLOAT_EQ(canvas_->pixelHeight(), 1200);
  const Vector3 top = canvas_->CanvasToWorld({1080, 2400});
  EXPECT_FLOAT_EQ(top.x, 540);
  EXPECT_FLOAT_EQ(top.y, 1200);
  // Asked for the camera without one: still drawn as an overlay.
  canvas_->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  // The mode alone is not enough: worldCamera is still null, so y 600 keeps mapping to 600 * 0.5 =
  // 300 pixels.
  EXPECT_FALSE(canvas_->drawnByCamera());
  EXPECT_FLOAT_EQ(canvas_->CanvasToWorld({0, 600}).y, 300);
}

TEST_F(CanvasTest, CameraWorldSpansTwiceTheOrthographicSizeAroundTheCentre) {
  canvas_->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas_->worldCamera = camera_;
  struct Case {
    float canvasY, worldY;
  };
  // The 2400 units of height span 12 world units centred on 0, so y 600 gives (600 / 2400 - 0.5) *
  // 12 = -3.
  for (Case c : {Case{0, -6}, Case{1200, 0}, Case{2400, 6}, Case{600, -3}})
    EXPECT_FLOAT_EQ(canvas_->CanvasToWorld({540, c.canvasY}).y, c.worldY) << c.canvasY;
  // Half the world width is 6 * 540 / 1200 = 2.7, reached at the canvas's right edge.
  EXPECT_FLOAT_EQ(canvas_->CanvasToWorld({1080, 1200}).x, 2.7f);
}

TEST_F(CanvasTest, AnObjectFindsTheNearestCanvasAboveIt) {
  GameObject* panel = GameObject::Create("Panel", &canvas_->gameObject());
  GameObject* inner = GameObject::Create("Inner", panel);
  GameObject* leaf = GameObject::Create("Leaf", inner);
  EXPECT_EQ(Canvas::Of(*leaf), canvas_);
  // Added after the first lookup, so the second must find the new canvas and not repeat the
  // earlier answer.
  Canvas* nested = inner->AddComponent<Canvas>();
  EXPECT_EQ(Canvas::Of(*leaf), nested);
  // The camera is a sibling of the canvas, not below it, so the search ends with null.
  EXPECT_EQ(Canvas::Of(camera_->gameObject()), nullptr);
}

}  // namespace
}  // namespace platform
