/*
 * Plays finger movements through the scene's pointers and checks the zoom that results, then sets
 * scale and size directly. Touches pass through the detector's per-frame update to the zoom area,
 * so each movement needs a tick before it counts.
 */
#include "platform/scene/input/pinch_zoom_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

class PinchZoomAreaTest : public ::testing::Test {
 protected:
  PinchZoomAreaTest() : runtime_(std::make_unique<ManualClock>()) {
    GameObject* go = GameObject::Create("Scroll", &runtime_.scene().root());
    // The area subscribes to its detector when it is enabled. Were the object active while being
    // wired, that would happen before the detector is assigned and pinches would go unheard.
    go->SetActive(false);  // wired as a template is, before it comes into play
    go->transform().anchorMin = go->transform().anchorMax = go->transform().pivot = {0, 0};
    go->transform().sizeDelta = {1000, 1000};
    GameObject* content = GameObject::Create("Content", go);
    area_ = go->AddComponent<PinchZoomArea>();
    area_->content = &content->transform();
    area_->detector = go->AddComponent<PinchDetector>();
    go->SetActive(true);
    area_->SetNormalizedScale(0.5f);  // zoom 2 of 1..3
  }
  // Two fingers at x0 and x1 on one line, moved apart by d in all over two frames.
  void Pinch(float x0, float x1, float d) {
    auto& p = runtime_.scene().pointers();
    p.Press(Vector2{x0, 500}, 0);
    p.Press(Vector2{x1, 500}, 1);
    // This frame starts the pinch and records the distance. Each of the two moves that follow
    // changes it by d / 2, a quarter of d per finger.
    runtime_.Tick();
    p.MoveBy({-d / 4, 0}, 0);
    p.MoveBy({d / 4, 0}, 1);
    runtime_.Tick();
    p.MoveBy({-d / 4, 0}, 0);
    p.MoveBy({d / 4, 0}, 1);
    runtime_.Tick();
    p.Release(0);
    p.Release(1);
    // The detector needs a frame without touches to end the pinch, or the next case would be
    // measured against this one's last distance.
    runtime_.Tick();
  }
  Runtime runtime_;
  PinchZoomArea* area_ = nullptr;
};

TEST_F(PinchZoomAreaTest, PinchesScaleTheZoomWithinItsRange) {
  struct Case {
    const char* name;
    float x0, x1, d;
    float normalized;
  };
  // Cases run in order, each from the zoom the last one left. In the first the distance goes 200,
  // 225, 250, so the ratios multiply to 1.25 and zoom 2 becomes 2.5. The last one starts beyond
  // the 1000-wide area and leaves the bottom value as it was.
  const Case cases[] = {
      {"spread by a quarter: zoom 2 -> 2.5", 400, 600, 50, 0.75f},
      {"closed back: zoom 2.5 -> 2", 375, 625, -50, 0.5f},
      {"spread far: stops at the top", 400, 600, 600, 1},
      {"closed far: stops at the bottom", 100, 900, -780, 0},
      {"fingers outside the area: nothing", 1200, 1400, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pinch(c.x0, c.x1, c.d);
    EXPECT_NEAR(area_->normalizedScale(), c.normalized, 1e-5);
    EXPECT_NEAR(area_->content->localScale.x, area_->zoom(), 1e-5);
  }
}

TEST_F(PinchZoomAreaTest, OneFingerAtATimeGivesNoPinch) {
  static_cast<LocalDevice&>(runtime_.device()).SetMultiTouch(false);
  Pinch(400, 600, 100);
  EXPECT_FLOAT_EQ(area_->normalizedScale(), 0.5f);
}

TEST_F(PinchZoomAreaTest, ScaleAndContentSizeAreSetDirectly) {
  area_->SetContentSize({300, 200});
  EXPECT_EQ(area_->content->sizeDelta, (Vector2{300, 200}));
  struct Case {
    float set;
    float normalized;
    float zoom;
  };
  // The NaN row expects 1 and 3 because it follows the row for 7 and must leave that result in
  // place.
  const Case cases[] = {{0, 0, 1},  {1, 1, 3}, {0.25f, 0.25f, 1.5f},
                        {-2, 0, 1}, {7, 1, 3}, {std::numeric_limits<float>::quiet_NaN(), 1, 3}};
  for (const Case& c : cases) {
    area_->SetNormalizedScale(c.set);
    EXPECT_FLOAT_EQ(area_->normalizedScale(), c.normalized) << c.set;
    EXPECT_FLOAT_EQ(area_->content->localScale.y, c.zoom) << c.set;
  }
  EXPECT_EQ(area_->content->sizeDelta, (Vector2{300, 200}));
}

}  // namespace
}  // namespace platform
