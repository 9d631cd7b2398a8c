/*
 * Plays a finger's drag through PointerInput as a small state machine. By and Between check with a
 * raycast that a touch at the start node's centre reaches it, then fix both end points, so nodes
 * that move later are not followed. Step is then called once a frame until it returns false.
 */
#include "platform/scene/input/drag_gesture.h"

#include "platform/scene/game_object.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

// The centre of node when a touch there reaches it; an error when it would go to something else.
Result<Vector2> ReachableCentre(Scene& scene, GameObject* node) {
  if (!node) return Fail("there is no such node");
  const Vector2 centre = node->transform().worldRect().center();
  // Climbing from the hit lets a child on top count as reaching the node, as with a picture on a
  // button.
  for (GameObject* hit = scene.Raycast(centre); hit; hit = hit->parent())
    if (hit == node) return centre;
  return Fail("a touch at its centre does not reach it");
}

}  // namespace

Result<DragGesture> DragGesture::By(Scene& scene, GameObject* from, Vector2 delta) {
  Result<Vector2> start = ReachableCentre(scene, from);
  if (!start) return Fail(start.error());
  return DragGesture(*start, *start + delta);
}

Result<DragGesture> DragGesture::Between(Scene& scene, GameObject* from, GameObject* to, double holdSeconds) {
  Result<Vector2> start = ReachableCentre(scene, from);
  if (!start) return Fail(start.error());
  if (!to) return Fail("there is no node to drag to");
  // Only the start is tested for reach; the target just supplies its centre.
  return DragGesture(*start, to->transform().worldRect().center(), holdSeconds);
}

DragGesture::DragGesture(Vector2 from, Vector2 to, double holdSeconds, int fingerId)
    : from_(from), to_(to), holdSeconds_(holdSeconds), fingerId_(fingerId) {}

bool DragGesture::Step(PointerInput& pointers, double now) {
  switch (phase_) {
    case Phase::Waiting:
      if (!pointers.Press(from_, fingerId_)) {
        refused_ = true;
        phase_ = Phase::Done;
        return false;
      }
      pressedAt_ = now;
      phase_ = Phase::Holding;
      return true;
    case Phase::Holding:
      if (now - pressedAt_ < holdSeconds_) return true;
      phase_ = Phase::Moving;
      // The first move happens in the same call that finds the hold over. With no hold, that is
      // the call after the press.
      [[fallthrough]];
    case Phase::Moving:
      ++steps_;
      // Computed from the start each time, so rounding does not add up: step 2 of 8 in an 80-unit
      // drag is at 20.
      pointers.MoveTo(from_ + (to_ - from_) * (static_cast<float>(steps_) / kMoveSteps), fingerId_);
      // The release waits for the next call, so a drag without a hold takes ten calls: a press,
      // eight moves and a release.
      if (steps_ == kMoveSteps) phase_ = Phase::Lifting;
      return true;
    case Phase::Lifting:
      pointers.Release(fingerId_);
      phase_ = Phase::Done;
      return false;
    case Phase::Done:
      return false;
  }
  return false;
}

}  // namespace platform
