/*
 * Checks CameraCapture by drawing a small canvas through cameras in a live runtime and reading
 * single pixels of the pictures that come back. The fixture builds the same scene for each test,
 * which then changes the image, the camera's target or the set of cameras before it captures.
 * Size, format and colour are judged on the returned texture, while what happens to targetTexture
 * is judged on the cameras themselves.
 */
#include "app/views/camera_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/canvas.h"
#include "platform/scene/capture/render_texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace {

using platform::Camera;
using platform::GameObject;

// A 90 × 120 camera canvas: its lower half red and opaque, its upper half clear.
class CameraCaptureTest : public ::testing::Test {
 protected:
  // The canvas has the 90 × 120 size most captures ask for, so canvas units and pixels match at
  // scale 1. The red image is 60 high and moved down by 30, so it spans -60 to 0 from the canvas
  // centre.
  CameraCaptureTest() {
    canvasObject_ = GameObject::Create("Canvas", &runtime_.scene().root());
    canvasObject_->transform().sizeDelta = {90, 120};
    auto* canvas = canvasObject_->AddComponent<platform::Canvas>();
    camera_ = GameObject::Create("Camera", canvasObject_)->AddComponent<Camera>();
    camera_->clearFlags = platform::CameraClearFlags::SolidColor;
    // With alpha 0 here, a pixel that nothing covers reads {0, 0, 0, 0}, so the alpha channel also
    // tells it from a covered one.
    camera_->backgroundColor = {0, 0, 0, 0};
    canvas->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera_;
    GameObject* half = GameObject::Create("Half", canvasObject_);
    half->transform().sizeDelta = {90, 60};
    half->transform().anchoredPosition = {0, -30};
    half->AddComponent<platform::Image>()->color = {1, 0, 0, 1};
  }
  // Channels of the pixel at column x, row y from the top.
  static std::vector<int> At(const platform::Texture& t, int x, int y) {
    // Pixels lie row after row without padding. For x = 45, y = 118 in a 90-wide RGBA picture, i
    // is (118 × 90 + 45) × 4 = 42660. x and y must lie inside the picture.
    const size_t n = static_cast<size_t>(t.Channels());
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * n;
    return std::vector<int>(t.pixels.begin() + static_cast<ptrdiff_t>(i),
                            t.pixels.begin() + static_cast<ptrdiff_t>(i + n));
  }

  platform::Runtime runtime_{std::make_unique<platform::ManualClock>()};
  GameObject* canvasObject_ = nullptr;
  Camera* camera_ = nullptr;
};

TEST_F(CameraCaptureTest, CapturesTheCanvasAtTheScaledSizeWithOrWithoutAlpha) {
  struct Case {
    float scale;
    bool transparent;
    int width, height;
    std::vector<int> upper, lower;
  };
  const Case cases[] = {
      {1, true, 90, 120, {0, 0, 0, 0}, {255, 0, 0, 255}},
      {1, false, 90, 120, {0, 0, 0}, {255, 0, 0}},
      {0.5f, true, 45, 60, {0, 0, 0, 0}, {255, 0, 0, 255}},
      {1.0f / 3, true, 30, 40, {0, 0, 0, 0}, {255, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << (c.transparent ? " with alpha" : " without"));
    std::shared_ptr<platform::Texture> shot = CameraCapture::Capture(*camera_, 90, 120, c.scale, c.transparent);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, c.width);
    EXPECT_EQ(shot->height, c.height);
    EXPECT_EQ(shot->HasAlpha(), c.transparent);
    // Rows 1 and height - 2 stay clear of the outer edge and of the seam between the halves, where
    // scaling could mix colours.
    EXPECT_EQ(At(*shot, c.width / 2, 1), c.upper);
    EXPECT_EQ(At(*shot, c.width / 2, c.height - 2), c.lower);
  }
}

TEST_F(CameraCaptureTest, AnOpaqueCaptureWithAlphaKeepsItsAlphaChannel) {
  // Red now fills the whole canvas, so every pixel is opaque; the format must follow the flag and
  // not the content.
  canvasObject_->GetComponentInChildren<platform::Image>()->transform().sizeDelta = {90, 120};
  canvasObject_->GetComponentInChildren<platform::Image>()->transform().anchoredPosition = {0, 0};
  std::shared_ptr<platform::Texture> shot = CameraCapture::Capture(*camera_, 90, 120, 1, true);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->format, platform::Texture::Format::RGBA32);
  EXPECT_EQ(shot->pixels.size(), size_t{90} * 120 * 4);
  EXPECT_EQ(At(*shot, 0, 0), (std::vector<int>{255, 0, 0, 255}));
}

TEST_F(CameraCaptureTest, TheCameraGetsItsOwnTargetBackAndAnEmptySizeCapturesNothing) {
  auto own = std::make_shared<platform::RenderTexture>(16, 16, 24);
  camera_->targetTexture = own;
  EXPECT_TRUE(CameraCapture::Capture(*camera_, 90, 120, 1, true));
  EXPECT_EQ(camera_->targetTexture, own);
  EXPECT_FALSE(CameraCapture::Capture(*camera_, 0, 120, 1, true));
  // The scale turns 90 × 120 into 0.09 × 0.12, which cuts to 0 × 0.
  EXPECT_FALSE(CameraCapture::Capture(*camera_, 90, 120, 0.001f, true));
  EXPECT_EQ(camera_->targetTexture, own);
}

TEST_F(CameraCaptureTest, SeveralCamerasShareOneCaptureTargetThatStaysSet) {
  Camera* second = GameObject::Create("Second", canvasObject_)->AddComponent<Camera>();
  // Clearing depth alone keeps the colour the first camera has drawn; a colour clear would wipe
  // the red checked below.
  second->clearFlags = platform::CameraClearFlags::Depth;
  Camera* const cameras[] = {camera_, second};
  std::shared_ptr<platform::Texture> shot = CameraCapture::Capture(cameras, 90, 120, 1, true);
  ASSERT_TRUE(shot);
  EXPECT_EQ(At(*shot, 45, 118), (std::vector<int>{255, 0, 0, 255}));
  std::shared_ptr<platform::Texture> target = camera_->targetTexture;
  ASSERT_TRUE(target);
  EXPECT_EQ(target->name, CameraCapture::kCaptureTarget);
  EXPECT_EQ(second->targetTexture, target);
  // Of exactly the size asked, it is used again; of another size, replaced.
  CameraCapture::Capture(cameras, 90, 120, 1, true);
  EXPECT_EQ(camera_->targetTexture, target);
  CameraCapture::Capture(cameras, 45, 60, 1, true);
  EXPECT_NE(camera_->targetTexture, target);
  EXPECT_EQ(camera_->targetTexture->width, 45);
}

}  // namespace
