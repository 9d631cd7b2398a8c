#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/text/text_measurer.h"

namespace platform {

// Keeps its object's rectangle at the preferred size of the object's Text on the axes asked for, when
// enabled and every frame after, so that a label is as wide as its text. The size is set with the current
// anchors and the pivot stays where it is. Text is measured again only when it, its font size or the
// runtime's measurer changes.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Fits the rectangle now.
  void SetLayout();

 protected:
  void OnEnable() override { SetLayout(); }
  void Update() override { SetLayout(); }

 private:
  std::string measuredText_;
  int measuredFontSize_ = -1;
  uint64_t measuredWith_ = UINT64_MAX;  // the runtime's measurer generation
  text::TextSize measured_;
};

}  // namespace platform
