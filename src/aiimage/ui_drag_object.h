#pragma once

#include <cmath>
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/input.h"
#include "platform/scene/math.h"

namespace UI {

// A handle that reports how far each drag step moved along its reference direction. The previous position is
// kept across drags, as the handle always has.
class UI_DragObject : public platform::Component, public platform::DragHandler {
 public:
  platform::Vector3 prevPos{};
  // Towards the lower right.
  platform::Vector2 ReferenceDir{std::sqrt(0.5f), -std::sqrt(0.5f)};
  std::function<void(float)> onDrag;

  void OnBeginDrag(const platform::PointerEventData&) override {}
  void OnDrag(const platform::PointerEventData& e) override {
    const float product = (e.position.x - prevPos.x) * ReferenceDir.x + (e.position.y - prevPos.y) * ReferenceDir.y;
    prevPos = {e.position.x, e.position.y, 0};
    if (onDrag) onDrag(product);
  }
  void OnEndDrag(const platform::PointerEventData&) override {}
};

}  // namespace UI
