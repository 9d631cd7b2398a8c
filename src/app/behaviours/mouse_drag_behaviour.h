#pragma once

#include "platform/scene/component.h"
#include "platform/scene/input.h"
#include "platform/scene/math.h"

// Lets the user drag the element around: each drag step moves it by the pointer's movement, and a step after which a
// corner would be off the screen is undone.
class MouseDragBehaviour : public platform::Component, public platform::DragHandler {
 public:
  platform::Vector2 lastMousePosition;

  void OnBeginDrag(const platform::PointerEventData& e) override;
  void OnDrag(const platform::PointerEventData& e) override;
  void OnEndDrag(const platform::PointerEventData&) override {}

 private:
  bool OnScreen() const;
};
