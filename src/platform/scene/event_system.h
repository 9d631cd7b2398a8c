#pragma once

#include "platform/scene/game_object.h"

namespace platform {

// The pointer as the UI sees it: how many touches are down this frame, whether the pointer is over
// a UI element, and the object the last press selected. A touch injected between frames is down
// during the next frame only, as keys are; the selection stays until another press changes it.
class EventSystem {
 public:
  int touchCount() const { return touchCount_; }
  bool IsPointerOverGameObject() const { return overUI_; }
  // Null when nothing is selected or the selected object is gone.
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go) { selected_ = ObjectRef(go); }

  // A touch landing on `hit` (the topmost element that catches touches there; null when none).
  // It selects the nearest interactable tap handler at or above `hit`, or clears the selection.
  void InjectTouch(GameObject* hit);
  // The same with the selection given, for tests that need no tree.
  void InjectTouch(bool overUI, GameObject* selected);

  void BeginFrame();
  void EndFrame();

 private:
  int pendingTouches_ = 0;
  bool pendingOverUI_ = false;
  int touchCount_ = 0;
  bool overUI_ = false;
  ObjectRef selected_;
};

}  // namespace platform
