#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/input.h"

// Tells the world home page that the pointer left it, so that a widget still held in a drag goes back to its place.
class WorldHomePointerExit : public platform::Component, public platform::PointerExitHandler {
 public:
  static constexpr std::string_view kTypeName = "WorldHomePointerExit";

  std::function<void()> onExit;

  void OnPointerExit(const platform::PointerEventData&) override {
    if (onExit) onExit();
  }
};
