/*
 * Checks the fitter against a real object tree inside a runtime: the size each mode gives, that a
 * new ratio or a layout pass applies it again, and that extreme ratios stay harmless. Sizes are
 * read back from the element's rectangle rather than from the fitter.
 */
#include "platform/scene/aspect_ratio_fitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

class AspectRatioFitterTest : public ::testing::Test {
 protected:
  // The runtime takes ownership of the clock and the raw pointer is only a view of it. The clock
  // member must stay declared before the runtime, which is initialised from it.
  AspectRatioFitterTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {
    parent_ = GameObject::Create("Parent", &runtime_.scene().root());
    parent_->transform().sizeDelta = {400, 200};
    element_ = GameObject::Create("Element", parent_);
    element_->transform().sizeDelta = {100, 100};
    fitter_ = element_->AddComponent<AspectRatioFitter>();
  }
  Vector2 Size() const { return element_->transform().rect().size(); }
  Vector2 Centre() const { return element_->transform().worldRect().center(); }

  ManualClock* clock_;
  Runtime runtime_;
  GameObject* parent_ = nullptr;
  GameObject* element_ = nullptr;
  AspectRatioFitter* fitter_ = nullptr;
};

TEST_F(AspectRatioFitterTest, EachModeSizesTheElementWhenSet) {
  using Mode = AspectRatioFitter::AspectMode;
  struct Case {
    Mode mode;
    float ratio;
    Vector2 size;
  };
  // From a 100 × 100 element in a 400 × 200 parent.
  const Case cases[] = {
      {Mode::None, 2, {100, 100}},
      {Mode::WidthControlsHeight, 2, {100, 50}},
      {Mode::HeightControlsWidth, 2, {200, 100}},
      {Mode::FitInParent, 1, {200, 200}},
      {Mode::FitInParent, 4, {400, 100}},
      {Mode::EnvelopeParent, 1, {400, 400}},
      {Mode::EnvelopeParent, 4, {800, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " ratio " << c.ratio);
    RectTransform& rt = element_->transform();
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.anchoredPosition = {30, 30};
    rt.sizeDelta = {100, 100};
    // The mode goes to None first, so that setting the ratio does not resize the element under the
    // previous case's mode. Only the last call sizes it. Fit at ratio 4 would need a width of 800
    // for the height of 200, so the width of 400 decides and gives 400 × 100.
    fitter_->SetAspectMode(AspectRatioFitter::AspectMode::None);
    fitter_->SetAspectRatio(c.ratio);
    fitter_->SetAspectMode(c.mode);
    EXPECT_EQ(Size(), c.size);
    if (c.mode == Mode::FitInParent || c.mode == Mode::EnvelopeParent) {
      EXPECT_EQ(Centre(), parent_->transform().worldRect().center());
    }
  }
}

TEST_F(AspectRatioFitterTest, ARatioChangeOrALayoutPassAppliesAgain) {
  fitter_->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
  fitter_->SetAspectRatio(4);
  EXPECT_EQ(Size(), (Vector2{100, 25}));
  // Writing the size directly does not call the fitter, so the height follows only with the layout
  // pass: 300 / 4 = 75.
  element_->transform().sizeDelta.x = 300;
  LayoutRebuilder::ForceUpdateCanvases();
  EXPECT_EQ(Size(), (Vector2{300, 75}));
}

TEST_F(AspectRatioFitterTest, BadRatiosNeverMakeAnEndlessOrEmptySide) {
  fitter_->SetAspectMode(AspectRatioFitter::AspectMode::HeightControlsWidth);
  fitter_->SetAspectRatio(2);
  fitter_->SetAspectRatio(NAN);
  fitter_->SetAspectRatio(INFINITY);
  EXPECT_EQ(fitter_->aspectRatio(), 2);
  fitter_->SetAspectRatio(0);
  EXPECT_EQ(fitter_->aspectRatio(), AspectRatioFitter::kMinRatio);
  // The width is now 100 × 0.001 = 0.1, and dividing by the same ratio brings the height back to
  // about 100.
  fitter_->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
  EXPECT_TRUE(std::isfinite(Size().y));
  EXPECT_GT(Size().x, 0);
}

}  // namespace
}  // namespace platform
