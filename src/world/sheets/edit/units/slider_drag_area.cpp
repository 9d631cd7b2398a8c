/*
 * Converts a pointer position into a clamped fraction of the area's width; an area without width
 * reports nothing.
 */
#include "world/sheets/edit/units/slider_drag_area.h"

#include <algorithm>

#include "platform/scene/rect_transform.h"

void SliderDragArea::Report(const platform::PointerEventData& e) {
  const platform::Rect r = transform().worldRect();
  if (r.width <= 0) return;
  // An area from 100 with width 200 turns a finger at 350 into 1.25, reported as 1.
  onMoved_.OnNext(std::clamp((e.position.x - r.x) / r.width, 0.f, 1.f));
}
