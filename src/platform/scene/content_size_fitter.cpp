#include "platform/scene/content_size_fitter.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_utility.h"
#include "platform/scene/text_style.h"
#include "platform/scene/widgets.h"

namespace platform {

text::TextSize ContentSizeFitter::LabelSize() {
  const Text* label = gameObject().GetComponent<Text>();
  const Runtime* runtime = Runtime::TryInstance();
  const uint64_t measurer = runtime ? runtime->textMeasurerGeneration() : UINT64_MAX;
  if (label->text != measuredText_ || label->fontSize != measuredFontSize_ || measurer != measuredWith_) {
    measured_ = label->preferredSize();
    measuredText_ = label->text;
    measuredFontSize_ = label->fontSize;
    measuredWith_ = measurer;
  }
  // The spacing is read each time, so a changed one needs no new measure.
  text::TextSize size = measured_;
  size.height *= TextStyle::LineSpacingOf(*label);
  return size;
}

void ContentSizeFitter::SetLayout() {
  using Axis = RectTransform::Axis;
  RectTransform& rt = transform();
  // A label's own text decides unless a layout element names a size; the cached measure spares a long text
  // being measured every frame.
  const bool label = gameObject().GetComponent<Text>() != nullptr;
  const LayoutElement* element = gameObject().GetComponent<LayoutElement>();
  auto preferred = [&](Axis axis) {
    const bool horizontal = axis == Axis::Horizontal;
    const bool named =
        element && element->enabled() && (horizontal ? element->preferredWidth : element->preferredHeight) >= 0;
    if (label && !named) {
      const text::TextSize size = LabelSize();
      return std::max(horizontal ? size.width : size.height, LayoutUtility::GetMinSize(rt, axis));
    }
    return LayoutUtility::GetPreferredSize(rt, axis);
  };
  if (horizontalFit == FitMode::PreferredSize)
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, preferred(Axis::Horizontal));
  if (verticalFit == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(Axis::Vertical, preferred(Axis::Vertical));
}

}  // namespace platform
