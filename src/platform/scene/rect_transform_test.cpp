/*
 * Checks the layout arithmetic of RectTransform and the canvas size that CanvasScaler derives from
 * a screen. The tests build small object trees without a runtime, set anchors, pivots and offsets,
 * and compare the resulting rectangles with values worked out by hand. Tables of cases vary the
 * pivot and the anchors, since errors in the formulas can cancel out at a centred pivot. World
 * rectangles start from a canvas whose lower left corner is at (0, 0).
 */
#include "platform/scene/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "platform/scene/game_object.h"
#include "platform/scene/view_template.h"

namespace platform {
namespace {

constexpr float kWidth = 1080, kHeight = 1920;
// In canvas units. Fractions such as 0.3 are not exact in float, so results near 2000 can be
// slightly off.
constexpr float kTolerance = 0.01f;

void ExpectRect(const Rect& r, Rect expected) {
  EXPECT_NEAR(r.x, expected.x, kTolerance);
  EXPECT_NEAR(r.y, expected.y, kTolerance);
  EXPECT_NEAR(r.width, expected.width, kTolerance);
  EXPECT_NEAR(r.height, expected.height, kTolerance);
}

void ExpectVector(Vector2 v, Vector2 expected) {
  EXPECT_NEAR(v.x, expected.x, kTolerance);
  EXPECT_NEAR(v.y, expected.y, kTolerance);
}

// Rectangles are pure layout: a detached tree under a canvas sized by its scaler is enough.
class RectTransformTest : public ::testing::Test {
 protected:
  // The canvas gets the reference size and therefore scale 1, so canvas units equal screen units
  // in the tests that use it.
  RectTransformTest() : canvas_(std::make_unique<GameObject>("Canvas")) {
    canvas_->AddComponent<CanvasScaler>()->Apply(kWidth, kHeight);
  }
  GameObject* Child(GameObject* parent, const char* name = "Child") { return GameObject::Create(name, parent); }

  std::unique_ptr<GameObject> canvas_;
};

TEST_F(RectTransformTest, StretchedChildrenFillTheirParent) {
  ExpectRect(canvas_->transform().worldRect(), {0, 0, kWidth, kHeight});
  GameObject* page = Child(canvas_.get(), "Page");
  page->transform().pivot = {0, 1};  // the pivot does not change what a stretch covers
  page->transform().Stretch();
  // A second level shows that filling carries through a parent that is itself stretched.
  GameObject* body = Child(page, "Body");
  body->transform().Stretch();
  for (GameObject* g : {page, body}) {
    SCOPED_TRACE(g->name());
    ExpectRect(g->transform().worldRect(), {0, 0, kWidth, kHeight});
    ExpectVector(g->transform().rect().size(), {kWidth, kHeight});
    ExpectVector(g->transform().offsetMin(), {0, 0});
    ExpectVector(g->transform().offsetMax(), {0, 0});
  }
}

// Moving a full-screen view one screen away by its offsets, as slide-in transitions do.
struct OffsetCase {
  const char* name;
  Vector2 pivot;
  Vector2 offset;  // given to both offsetMin and offsetMax
};

// With a stretched child the offsets are distances from the parent's edges, so giving both the
// same value moves the view without resizing it. The pivots off the centre check that the setters
// share a change correctly between size and position.
const OffsetCase kOffsetCases[] = {
    {"off the right edge", {0.5f, 0.5f}, {kWidth, 0}},      {"off the left edge", {0.5f, 0.5f}, {-kWidth, 0}},
    {"above the top", {0.5f, 0.5f}, {0, kHeight}},          {"below the bottom", {0.5f, 0.5f}, {0, -kHeight}},
    {"right with a top-left pivot", {0, 1}, {kWidth, 0}},   {"down with a bottom-right pivot", {1, 0}, {0, -kHeight}},
    {"part way on both axes", {0.25f, 0.75f}, {120, -340}},
};

TEST_F(RectTransformTest, EqualOffsetsShiftAStretchedChildKeepingItsSize) {
  for (const auto& c : kOffsetCases) {
    SCOPED_TRACE(c.name);
    GameObject* view = Child(canvas_.get());
    RectTransform& rt = view->transform();
    rt.pivot = c.pivot;
    rt.Stretch();
    // The size is wrong between the two calls. For a shift of 1080 to the right at pivot 0.5, the
    // first makes sizeDelta.x -1080 and the position 540; the second brings them to 0 and 1080.
    rt.SetOffsetMin(c.offset);
    rt.SetOffsetMax(c.offset);
    ExpectRect(rt.worldRect(), {c.offset.x, c.offset.y, kWidth, kHeight});
    ExpectVector(rt.offsetMin(), c.offset);
    ExpectVector(rt.offsetMax(), c.offset);
    ExpectVector(rt.sizeDelta, {0, 0});
    // And back to zero puts it where it was.
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
    ExpectRect(rt.worldRect(), {0, 0, kWidth, kHeight});
    GameObject::Destroy(view);
  }
}

TEST_F(RectTransformTest, OffsetsSetOneEdgeEachOnAFixedSizeChild) {
  GameObject* box = Child(canvas_.get());
  RectTransform& rt = box->transform();
  // With the anchors together at the parent's lower left corner, the parent's size plays no part
  // and the offsets are plain canvas coordinates. The box starts from (440, 340) and reaches to
  // (640, 440).
  rt.anchorMin = rt.anchorMax = {0, 0};
  rt.pivot = {0.3f, 0.6f};
  rt.sizeDelta = {200, 100};
  rt.anchoredPosition = {500, 400};
  // The bottom-left corner moves alone; the top-right corner stays.
  Vector2 topRight = rt.worldRect().max();
  rt.SetOffsetMin({10, 20});
  ExpectVector(rt.worldRect().min(), {10, 20});
  ExpectVector(rt.worldRect().max(), topRight);
  rt.SetOffsetMax({700, 900});
  ExpectRect(rt.worldRect(), {10, 20, 690, 880});
  // The position follows the pivot to its new place inside the box: 10 + 690 * 0.3 = 217 and 20 +
  // 880 * 0.6 = 548.
  ExpectVector(rt.anchoredPosition, Vector2{10, 20} + Vector2{690, 880} * rt.pivot);
}

// A child placed in a parent whose pivot varies; localPosition is the child's pivot relative to
// the parent's pivot.
struct PlacementCase {
  const char* name;
  Vector2 parentPivot;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Vector2 localPosition;
};

// The expected localPosition is the anchor point relative to the parent's pivot, plus
// anchoredPosition. For the top-left corner of a centred 1080 x 1920 parent that is (-540, 960) +
// (30, -40) = (-510, 920). When the parent's pivot is at its origin, the same corner is (0, 1920),
// which gives (30, 1880).
const PlacementCase kPlacementCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {10, 20}, {10, 20}},
    {"top-left corner", {0.5f, 0.5f}, {0, 1}, {0, 1}, {0, 1}, {200, 100}, {30, -40}, {-510, 920}},
    {"top-left corner of a parent pivoted at its origin",
     {0, 0},
     {0, 1},
     {0, 1},
     {0, 1},
     {200, 100},
     {30, -40},
     {30, 1880}},
    {"stretched with margins", {0.5f, 0.5f}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {5, 5}, {5, 5}},
    {"bottom bar", {0.5f, 0.5f}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 20}, {0, -940}},
    {"right edge, middle", {0.5f, 0.5f}, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {80, 80}, {-10, 0}, {530, 0}},
    {"stretched column in a top-right pivoted parent",
     {1, 1},
     {0.25f, 0},
     {0.75f, 1},
     {0, 0.5f},
     {0, 0},
     {0, 0},
     {-810, -960}},
};

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionRoundTrip) {
  for (const auto& c : kPlacementCases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = Child(canvas_.get(), "Parent");
    parent->transform().pivot = c.parentPivot;
    parent->transform().sizeDelta = {kWidth, kHeight};
    // Shifts the parent so that it covers the canvas whatever its pivot is. Its anchors stay at
    // the canvas centre, so pivot (0, 0) needs (-540, -960) and pivot (1, 1) needs (540, 960).
    parent->transform().anchoredPosition = {-(0.5f - c.parentPivot.x) * kWidth, -(0.5f - c.parentPivot.y) * kHeight};
    GameObject* child = Child(parent);
    RectTransform& rt = child->transform();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.sizeDelta = c.sizeDelta;
    rt.anchoredPosition = c.anchoredPosition;

    Vector3 local = rt.localPosition();
    ExpectVector({local.x, local.y}, c.localPosition);

    // The world rectangle agrees: the child's pivot sits at the parent's pivot plus localPosition.
    Rect pw = parent->transform().worldRect();
    ExpectRect(pw, {0, 0, kWidth, kHeight});
    Vector2 parentPivotWorld = pw.min() + pw.size() * c.parentPivot;
    Rect cw = rt.worldRect();
    ExpectVector(cw.min() + cw.size() * c.pivot, parentPivotWorld + c.localPosition);

    // Overwritten first, so the check below passes only if SetLocalPosition works the value out
    // again.
    rt.anchoredPosition = {999, -999};
    rt.SetLocalPosition({c.localPosition.x, c.localPosition.y, 7});
    ExpectVector(rt.anchoredPosition, c.anchoredPosition);
    // The depth is stored and returned as it is; anchors do not affect it.
    EXPECT_EQ(rt.localPosition().z, 7);
    GameObject::Destroy(parent);
  }
}

struct ScalerCase {
  const char* name;
  float screenWidth, screenHeight, match;
  float scale;
  Vector2 canvas;
};

// The scale is screen over reference size, taken from the width at match 0 and from the height at
// match 1, and the canvas is the screen divided by it. Height 2400 over 1920 gives 1.25, so a
// width of 1080 becomes 864. Halfway, the ratios 1 and 1.25 are averaged as logarithms, which
// gives the square root of their product, about 1.118, and a canvas of about 966 x 2147.
const ScalerCase kScalerCases[] = {
    {"tall phone, match width", 1080, 2400, 0, 1, {1080, 2400}},
    {"tall phone, match height", 1080, 2400, 1, 1.25f, {864, 1920}},
    {"tablet, match width", 1600, 2000, 0, 1600.f / 1080, {1080, 1350}},
    {"tablet, match height", 1600, 2000, 1, 2000.f / 1920, {1536, 1920}},
    {"tall phone, halfway in log space",
     1080,
     2400,
     0.5f,
     std::sqrt(1.25f),
     {1080 / std::sqrt(1.25f), 2400 / std::sqrt(1.25f)}},
    {"reference screen", 1080, 1920, 1, 1, {1080, 1920}},
};

TEST_F(RectTransformTest, CanvasScalerSizesTheCanvasFromTheScreen) {
  for (const auto& c : kScalerCases) {
    SCOPED_TRACE(c.name);
    // A fresh canvas for each case, so no scale or size carries over from the case before.
    auto canvas = std::make_unique<GameObject>("Canvas");
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = c.match;
    scaler->Apply(c.screenWidth, c.screenHeight);
    EXPECT_NEAR(scaler->scaleFactor(), c.scale, 1e-4f);
    ExpectRect(canvas->transform().worldRect(), {0, 0, c.canvas.x, c.canvas.y});
    // A stretched page must follow the scaled canvas, not the size of the screen.
    GameObject* page = GameObject::Create("Page", canvas.get());
    page->transform().Stretch();
    ExpectRect(page->transform().worldRect(), {0, 0, c.canvas.x, c.canvas.y});
  }
}

TEST_F(RectTransformTest, CanvasScalerIgnoresAScreenWithNoArea) {
  auto* scaler = canvas_->GetComponent<CanvasScaler>();
  // NaN and infinity are listed apart from zero and negative sizes because a plain comparison with
  // zero treats them differently: NaN compares false either way, and infinity counts as positive.
  for (auto [w, h] : {std::pair{0.f, 1920.f}, {1080.f, 0.f}, {-5.f, -5.f}, {NAN, 1920.f}, {INFINITY, 1920.f}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    scaler->Apply(w, h);
    // The scale and the rectangle are still those set by the fixture, so a refused call leaves the
    // earlier result in place.
    EXPECT_EQ(scaler->scaleFactor(), 1);
    ExpectRect(canvas_->transform().worldRect(), {0, 0, kWidth, kHeight});
  }
  // A reference width of zero would make the width ratio 1080 / 0, so this call too must leave the
  // scale at 1.
  scaler->referenceResolution = {0, 1920};
  scaler->Apply(1080, 2400);
  EXPECT_EQ(scaler->scaleFactor(), 1);
}

}  // namespace
}  // namespace platform
