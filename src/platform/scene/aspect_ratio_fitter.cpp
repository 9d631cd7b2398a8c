/*
 * Derives one side of an element, or its whole rectangle, from a stored mode and ratio. Both
 * setters store their value and then run SetLayout, which does all the resizing from the current
 * rectangles.
 */
#include "platform/scene/aspect_ratio_fitter.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/rect_transform.h"

namespace platform {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  aspectMode_ = mode;
  SetLayout();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  // Clamping would let NaN through. Zero and negative ratios end at the minimum, so the divisions
  // below never meet zero.
  if (!std::isfinite(ratio)) return;
  aspectRatio_ = std::clamp(ratio, kMinRatio, kMaxRatio);
  SetLayout();
}

void AspectRatioFitter::SetLayout() {
  using Axis = RectTransform::Axis;
  RectTransform& rt = transform();
  switch (aspectMode_) {
    case AspectMode::None:
      return;
    case AspectMode::WidthControlsHeight:
      rt.SetSizeWithCurrentAnchors(Axis::Vertical, rt.rect().width / aspectRatio_);
      return;
    case AspectMode::HeightControlsWidth:
      rt.SetSizeWithCurrentAnchors(Axis::Horizontal, rt.rect().height * aspectRatio_);
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      const RectTransform* parent = rt.parent();
      if (!parent) return;
      const Vector2 room = parent->rect().size();
      // Fitting inside keeps the side that runs out first; covering keeps the other.
      const bool parentWider = room.y * aspectRatio_ < room.x;
      // In a 400 × 200 parent at ratio 1 the parent is wider, so fitting goes by height, 200 ×
      // 200, and covering by width, 400 × 400.
      const bool byHeight = parentWider == (aspectMode_ == AspectMode::FitInParent);
      const Vector2 size = byHeight ? Vector2{room.y * aspectRatio_, room.y} : Vector2{room.x, room.x / aspectRatio_};
      rt.anchorMin = {0, 0};
      rt.anchorMax = {1, 1};
      rt.anchoredPosition = {0, 0};
      rt.sizeDelta = size - room;
      return;
    }
  }
}

}  // namespace platform
