#pragma once

#include "platform/base/result.h"
#include "platform/scene/math.h"

namespace platform {

class GameObject;
class PointerInput;
class Scene;

// A finger's drag as the touch screen reports it over several frames: pressed at a point, held still for a
// while, moved to another point in even steps, one a frame, then lifted. Tests and the driver's scripts play
// it one frame at a time through the scene's pointer input.
class DragGesture {
 public:
  static constexpr int kMoveSteps = 8;

  // From the centre of `from` by delta; an error when no node is given or something else is over its centre.
  static Result<DragGesture> By(Scene& scene, GameObject* from, Vector2 delta);
  // From the centre of `from` to the centre of `to`, after holding the finger still for holdSeconds.
  static Result<DragGesture> Between(Scene& scene, GameObject* from, GameObject* to, double holdSeconds = 0);

  DragGesture(Vector2 from, Vector2 to, double holdSeconds = 0, int fingerId = 0);

  // Does what is due by `now` (seconds on the frames' clock): the press on the first call, then, once held
  // long enough, one move a call, then the release. False once the finger is lifted, and at once when the
  // press is refused (the finger is down already).
  bool Step(PointerInput& pointers, double now);
  bool refused() const { return refused_; }

 private:
  enum class Phase { Waiting, Holding, Moving, Lifting, Done };

  Vector2 from_;
  Vector2 to_;
  double holdSeconds_;
  int fingerId_;
  Phase phase_ = Phase::Waiting;
  double pressedAt_ = 0;
  int steps_ = 0;
  bool refused_ = false;
};

}  // namespace platform
