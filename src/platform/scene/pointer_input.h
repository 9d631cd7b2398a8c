#pragma once

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/input.h"
#include "platform/scene/math.h"

namespace platform {

class Scene;

// One finger on the screen, in canvas units (y up).
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 pressPosition;
};

// Fingers pressed, moved and lifted over the scene, as the phone's touch screen reports them; tests and the
// driver inject them. A press goes to the nearest down handler above the object it hits; moving it further
// than kDragThreshold from where it went down starts a drag of the nearest drag handler there, with a drag step
// on that move and every later one; lifting it sends the up, then the click when it did not drag and still
// reaches what it pressed, then the drop to the nearest drop handler above what it is released over, then the
// drag end, then the exits. Sliding off an object sends that object's exit.
// With multi-touch off (the device's setting) a second finger is not reported.
class PointerInput {
 public:
  static constexpr float kDragThreshold = 10;

  explicit PointerInput(Scene& scene) : scene_(scene) {}
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;

  // False when the finger is down already or is not reported.
  bool Press(Vector2 point, int fingerId = 0);
  // At the centre of target's rectangle; false also for no target.
  bool Press(GameObject* target, int fingerId = 0);
  // Moves a finger that is down; others are ignored.
  void MoveTo(Vector2 point, int fingerId = 0);
  void MoveBy(Vector2 delta, int fingerId = 0);
  void Release(int fingerId = 0);
  // Ends the finger's drag at once, as when the app lets go of it: the drag end runs now, and the finger,
  // still down, neither drags again nor clicks or drops when it lifts. False when the finger does not drag.
  bool CancelDrag(int fingerId = 0);

  size_t touchCount() const { return fingers_.size(); }
  // Fingers in the order they went down.
  Touch GetTouch(size_t index) const { return fingers_.at(index).touch; }
  bool IsDown(int fingerId) const { return Find(fingerId) != nullptr; }

 private:
  struct Finger {
    Touch touch;
    ObjectRef hovered;    // what the finger is over now (its exits are due when it leaves)
    ObjectRef pressed;    // the down handler's object
    ObjectRef clickable;  // the click handler's object
    ObjectRef dragged;    // the drag handler's object
    bool dragging = false;
    bool dragCancelled = false;
  };
  Finger* Find(int fingerId);
  const Finger* Find(int fingerId) const;
  PointerEventData EventOf(const Finger& f, Vector2 delta) const;
  void ExitLeft(GameObject* before, GameObject* now, const PointerEventData& e);

  Scene& scene_;
  std::vector<Finger> fingers_;
};

}  // namespace platform
