#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/text/text_measurer.h"

namespace platform {

// Sizes its own element to its preferred size on the axes it fits: a label to its text, a list's content to the
// room its layout group's children take, anything else to its layout element's preferred size. It fits when
// enabled, when layout runs and every frame, so a label follows its text. A label is measured again only when its
// text, its font size or the runtime's measurer changes.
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
  // The label's measured size, from the cache while nothing it depends on changed.
  text::TextSize LabelSize();

  std::string measuredText_;
  int measuredFontSize_ = -1;
  uint64_t measuredWith_ = UINT64_MAX;  // the runtime's measurer generation
  text::TextSize measured_;
};

}  // namespace platform
