#pragma once

#include "platform/scene/component.h"
#include "platform/scene/input/pinch_detector.h"
#include "platform/scene/math.h"
#include "platform/scene/rect_transform.h"

namespace platform {

// A scroll area whose content zooms with two fingers. The zoom runs from minZoom to maxZoom and is read and set as a
// normalised scale from 0 (minZoom) to 1 (maxZoom); it scales the content, whose unscaled size the owner sets. A
// pinch on the detector multiplies the zoom by the pinch's ratio, kept within the range.
class PinchZoomArea : public Component {
 public:
  RectTransform* content = nullptr;
  PinchDetector* detector = nullptr;
  float minZoom = 1;
  float maxZoom = 3;

  Vector2 contentSize() const { return contentSize_; }
  void SetContentSize(Vector2 size);
  float normalizedScale() const { return normalizedScale_; }
  // Clamped to 0..1; a value that is not a number is ignored.
  void SetNormalizedScale(float scale);
  float zoom() const { return Lerp(minZoom, maxZoom, normalizedScale_); }

 protected:
  void OnEnable() override;
  void OnDisable() override { pinch_.Dispose(); }

 private:
  void ZoomBy(float ratio);
  void Apply();

  Vector2 contentSize_{};
  float normalizedScale_ = 0;
  Disposable pinch_;
};

}  // namespace platform
