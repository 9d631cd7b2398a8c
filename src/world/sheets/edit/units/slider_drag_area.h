#pragma once

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/input.h"

// The touch area of a horizontal slider: a press or a drag over it reports the position under the finger along the
// area's width, from 0 at its left edge to 1 at its right edge.
class SliderDragArea : public platform::Component, public platform::PointerDownHandler, public platform::DragHandler {
 public:
  platform::Subject<float>& onMoved() { return onMoved_; }

  void OnPointerDown(const platform::PointerEventData& e) override { Report(e); }
  void OnBeginDrag(const platform::PointerEventData& e) override { Report(e); }
  void OnDrag(const platform::PointerEventData& e) override { Report(e); }
  void OnEndDrag(const platform::PointerEventData& e) override { Report(e); }

 private:
  void Report(const platform::PointerEventData& e);

  platform::Subject<float> onMoved_;
};
