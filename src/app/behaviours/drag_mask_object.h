#pragma once

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"
#include "platform/scene/scene.h"

// Keeps drags that start on it from reaching what lies behind (a scroll area), and hands a tap to the linked text
// input as that input's own tap.
class DragMaskObject : public platform::Component, public platform::DragHandler, public platform::PointerClickHandler {
 public:
  // The text input's object.
  platform::ObjectRef if1;

  void OnBeginDrag(const platform::PointerEventData&) override {}
  void OnDrag(const platform::PointerEventData&) override {}
  void OnEndDrag(const platform::PointerEventData&) override {}

  bool Interactable() const override { return true; }
  void OnPointerClick() override;
};
