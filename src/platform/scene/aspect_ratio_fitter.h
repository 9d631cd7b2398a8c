#pragma once

#include "platform/scene/component.h"

namespace platform {

// Keeps its element at an aspect ratio (width ÷ height): the width sets the height, the height sets the width,
// or the element fits inside (FitInParent) or covers (EnvelopeParent) its parent's rectangle, centred on it. It
// applies when its mode or ratio is set, when enabled and when layout runs; None leaves the element alone.
class AspectRatioFitter : public Component {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
  // Ratios are kept within these, so neither side of the element runs off to nothing or to infinity.
  static constexpr float kMinRatio = 0.001f;
  static constexpr float kMaxRatio = 1000;

  AspectMode aspectMode() const { return aspectMode_; }
  void SetAspectMode(AspectMode mode);
  float aspectRatio() const { return aspectRatio_; }
  // A ratio that is no number is refused and the ratio stays.
  void SetAspectRatio(float ratio);

  void SetLayout();

 protected:
  void OnEnable() override { SetLayout(); }

 private:
  AspectMode aspectMode_ = AspectMode::None;
  float aspectRatio_ = 1;
};

}  // namespace platform
