/*
 * Checks the polygon's corner geometry and its stored state through one component in a live scene.
 * The fixture builds the runtime, an object under the scene root and the polygon on it; each test
 * then feeds shapes through DrawPolygon and reads the results back.
 */
#include "platform/scene/ui_polygon.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

class UIPolygonTest : public ::testing::Test {
 protected:
  // The runtime receives the clock in a unique_ptr, so the fixture keeps just a plain pointer and
  // must not delete it.
  UIPolygonTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {
    GameObject* go = GameObject::Create("Polygon", &runtime_.scene().root());
    go->transform().sizeDelta = {300, 200};
    polygon_ = go->AddComponent<UIPolygon>();
  }

  // Must stay declared before runtime_: members are initialised in declaration order, and runtime_
  // is built from this pointer.
  ManualClock* clock_;
  Runtime runtime_;
  UIPolygon* polygon_ = nullptr;
};

TEST_F(UIPolygonTest, CornersSitAtTheirShareOfTheRadiusClockwiseFromTheTop) {
  struct Case {
    const char* name;
    int sides;
    std::vector<float> distances;
    float rotation;
    std::vector<Vector2> corners;
  };
  // The rectangle is 300 by 200: the radius is 100.
  const Case cases[] = {
      {"four stats: full, half, none, none", 4, {1, 0.5f, 0, 0, 1}, 0, {{0, 100}, {50, 0}, {0, 0}, {0, 0}}},
      {"a square turned by 90 degrees", 4, {1, 1, 1, 1, 1}, 90, {{100, 0}, {0, -100}, {-100, 0}, {0, 100}}},
      {"a share past the outline", 3, {1.5f, 0, 0, 1.5f}, 0, {{0, 150}, {0, 0}, {0, 0}}},
      {"six sides step 60 degrees",
       6,
       {1, 1, 1, 1, 1, 1, 1},
       0,
       {{0, 100}, {86.6025f, 50}, {86.6025f, -50}, {0, -100}, {-86.6025f, -50}, {-86.6025f, 50}}},
      {"missing distances sit at the centre", 3, {1}, 0, {{0, 100}, {0, 0}, {0, 0}}},
      {"fewer than three sides draw nothing", 2, {1, 1, 1}, 0, {}},
  };
  for (const Case& c : cases) {
    polygon_->DrawPolygon(c.sides, c.distances, c.rotation);
    const std::vector<Vector2> got = polygon_->Corners();
    // Stops the test on a size mismatch, because the loop below indexes the expected corners by
    // the size of the actual ones.
    ASSERT_EQ(got.size(), c.corners.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      // Sine and cosine of multiples of pi are not exact in floating point, so a corner expected
      // at 0 may come out as a tiny non-zero number.
      EXPECT_NEAR(got[i].x, c.corners[i].x, 0.01) << c.name << " corner " << i;
      EXPECT_NEAR(got[i].y, c.corners[i].y, 0.01) << c.name << " corner " << i;
    }
  }
}

TEST_F(UIPolygonTest, KeepsWhatItWasGivenAndPrintsIt) {
  polygon_->DrawPolygon(4, {1, 0.5f, 0, 0, 1}, 45);
  EXPECT_EQ(polygon_->sides(), 4);
  EXPECT_EQ(polygon_->distances(), (std::vector<float>{1, 0.5f, 0, 0, 1}));
  EXPECT_EQ(polygon_->rotation(), 45);
  EXPECT_EQ(polygon_->DumpNote(), "polygon 4 sides, rotation 45, distances 1 0.5 0 0 1");
  // A new shape replaces the old one whole.
  polygon_->DrawPolygon(3, {0.2f, 0.2f, 0.2f, 0.2f}, 0);
  EXPECT_EQ(polygon_->distances().size(), 4u);
  // Four distances but three corners: the closing distance is stored, yet adds no corner.
  EXPECT_EQ(polygon_->Corners().size(), 3u);
}

}  // namespace
}  // namespace platform
