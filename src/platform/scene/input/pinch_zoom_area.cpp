/*
 * Turns pinch ratios and direct settings into one stored normalised scale, then writes the
 * content's size and scale from it.
 */
#include "platform/scene/input/pinch_zoom_area.h"

#include <algorithm>
#include <cmath>

namespace platform {

void PinchZoomArea::SetContentSize(Vector2 size) {
  contentSize_ = size;
  Apply();
}

void PinchZoomArea::SetNormalizedScale(float scale) {
  if (std::isnan(scale)) return;
  normalizedScale_ = std::clamp(scale, 0.f, 1.f);
  Apply();
}

void PinchZoomArea::OnEnable() {
  // The detector is read only here, so it must be assigned before this component is enabled.
  if (detector) pinch_ = detector->onPinch().SubscribeUntil(Ref(), [this](float ratio) { ZoomBy(ratio); });
}

void PinchZoomArea::ZoomBy(float ratio) {
  if (!std::isfinite(ratio) || ratio <= 0) return;
  // A range without width has only one zoom.
  if (!(maxZoom > minZoom)) return SetNormalizedScale(0);
  const float z = std::clamp(zoom() * ratio, minZoom, maxZoom);
  // With a range of 1 to 3, zoom 2 and ratio 1.25 give 2.5, stored as 0.75.
  SetNormalizedScale((z - minZoom) / (maxZoom - minZoom));
}

void PinchZoomArea::Apply() {
  if (!content) return;
  content->sizeDelta = contentSize_;
  const float z = zoom();
  content->localScale = {z, z, 1};
}

}  // namespace platform
