#pragma once

#include <functional>

class MoveTouchArea;

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

// The drag parts of an edit unit, filled by the unit's template: the handle, the rectangle that carries the unit's
// visible content (the editor page lifts it out while it is dragged), that content's alpha, and the state of the
// settle animation that glides a displaced unit's content into its new slot.
class EditElement {
 public:
  MoveTouchArea* moveTouchArea = nullptr;
  platform::RectTransform* rtMove = nullptr;
  platform::CanvasGroup* canvasGroup = nullptr;
  // A settle animation in that direction is running.
  bool isMovingDown = false;
  bool isMovingUp = false;
  // Run when a settle animation ends (not when it is stopped).
  std::function<void()> onComplete;
};
