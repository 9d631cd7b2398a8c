#pragma once

#include "platform/scene/component.h"

namespace platform {

// Sizes its own element to its preferred size (the room its layout group's children take, or its layout
// element's preferred size) on the axes it fits, so that a list's content grows and shrinks with its rows. It
// fits when enabled and when layout runs.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout();

 protected:
  void OnEnable() override { SetLayout(); }
};

}  // namespace platform
