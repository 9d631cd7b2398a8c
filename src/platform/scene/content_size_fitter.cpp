#include "platform/scene/content_size_fitter.h"

#include "platform/scene/layout_utility.h"

namespace platform {

void ContentSizeFitter::SetLayout() {
  using Axis = RectTransform::Axis;
  RectTransform& rt = transform();
  if (horizontalFit == FitMode::PreferredSize)
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, LayoutUtility::GetPreferredSize(rt, Axis::Horizontal));
  if (verticalFit == FitMode::PreferredSize)
    rt.SetSizeWithCurrentAnchors(Axis::Vertical, LayoutUtility::GetPreferredSize(rt, Axis::Vertical));
}

}  // namespace platform
