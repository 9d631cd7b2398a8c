/*
 * Moves a content node inside a viewport by rewriting its anchored position from drags, wheel
 * turns, direct calls and a late step. CurrentBounds measures both rectangles, and CalculateOffset
 * turns them into the correction that brings the content back to an edge. Drag handlers only place
 * the content; the late step estimates its velocity meanwhile, then glides or springs back after
 * release. That step ends in NotePosition, whose stored position serves both the change report and
 * the next velocity estimate.
 */
#include "platform/scene/scroll/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/scroll_motion.h"

namespace platform {

namespace {

// Closer than this, an edge counts as reached.
constexpr float kEdge = 0.001f;
// A position closer than this to the one asked for is left alone.
constexpr float kSamePosition = 0.01f;

float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

float MinOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float SizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The pull past an edge that a rubber band shows as an overshoot, signed like the pull.
float RubberDelta(float overStretching, float viewSize) {
  return std::copysign(scroll_motion::OvershootFor(std::fabs(overStretching), viewSize), overStretching);
}

}  // namespace

GameObject* ScrollRect::viewport() const {
  GameObject* vp = viewport_.get();
  return vp ? vp : &gameObject();
}

// A content smaller than the view is grown about its pivot, so the edge rules need no special
// case. With a 1000-high view, a 600-high content and pivot.y 1, the excess is 400 and the bottom
// ends 400 lower, while the top stays put.
ScrollRect::Bounds ScrollRect::CurrentBounds() const {
  Bounds b;
  b.view = viewport()->transform().worldRect();
  const RectTransform& rt = content_->transform();
  b.content = rt.worldRect();
  const Vector2 pivot = rt.pivot;
  if (b.content.width < b.view.width) {
    const float excess = b.view.width - b.content.width;
    const float centre = b.content.x + b.content.width / 2 - excess * (pivot.x - 0.5f);
    b.content.x = centre - b.view.width / 2;
    b.content.width = b.view.width;
  }
  if (b.content.height < b.view.height) {
    const float excess = b.view.height - b.content.height;
    const float centre = b.content.y + b.content.height / 2 - excess * (pivot.y - 0.5f);
    b.content.y = centre - b.view.height / 2;
    b.content.height = b.view.height;
  }
  return b;
}

// delta counts from where b was measured, not from a drag's start. With the view at 0 to 1000 and
// the content at -2000 to 1000, a delta of -300 puts the top at 700, so maxOffset is 300 and the
// content must go up 300.
Vector2 ScrollRect::CalculateOffset(const Bounds& b, Vector2 delta) const {
  Vector2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  if (horizontal) {
    const float minOffset = b.view.x - (b.content.x + delta.x);
    const float maxOffset = (b.view.x + b.view.width) - (b.content.x + b.content.width + delta.x);
    // The left edge wins over the right one, so a content that cannot fill the view rests at its left.
    if (minOffset < -kEdge)
      offset.x = minOffset;
    else if (maxOffset > kEdge)
      offset.x = maxOffset;
  }
  if (vertical) {
    const float minOffset = b.view.y - (b.content.y + delta.y);
    const float maxOffset = (b.view.y + b.view.height) - (b.content.y + b.content.height + delta.y);
    // The top edge wins over the bottom one.
    if (maxOffset > kEdge)
      offset.y = maxOffset;
    else if (minOffset < -kEdge)
      offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  GameObject* c = content();
  if (!c || !Finite(position)) return;
  RectTransform& rt = c->transform();
  if (!horizontal) position.x = rt.anchoredPosition.x;
  if (!vertical) position.y = rt.anchoredPosition.y;
  rt.anchoredPosition = position;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  if (!content_) return 0;
  const Bounds b = CurrentBounds();
  const float hidden = SizeOf(b.content, axis) - SizeOf(b.view, axis);
  if (hidden <= kEdge) return MinOf(b.view, axis) > MinOf(b.content, axis) ? 1.f : 0.f;
  return (MinOf(b.view, axis) - MinOf(b.content, axis)) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }

float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedPositionOnAxis(p.x, 0);
  SetNormalizedPositionOnAxis(p.y, 1);
}

void ScrollRect::CentreOn(Vector2 point) {
  if (!content_) return;
  // Example: view 0 to 1000, content -2000 to 1000, point at -800. viewMin is -1300, 700 above the
  // content's bottom, so 700 / 2000 = 0.35 and the content moves up 1300. The clamp stops a point
  // near an end from pulling the content past its edge.
  const Bounds b = CurrentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const float hidden = SizeOf(b.content, axis) - SizeOf(b.view, axis);
    if (hidden <= kEdge) continue;
    const float viewMin = At(point, axis) - SizeOf(b.view, axis) / 2;
    SetNormalizedPositionOnAxis(std::clamp((viewMin - MinOf(b.content, axis)) / hidden, 0.f, 1.f), axis);
  }
  // The setter clears velocity only on an axis it moves, so a glide has to be ended here too.
  StopMovement();
}

// Finds where the content's minimum must lie for value, then shifts the anchored position by the
// same distance. With 2000 hidden, the view from 0 and the content's bottom at -2000, 0.25 asks
// for -500: up 1500. value is not clamped, and the axis switches are not consulted.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
  GameObject* c = content();
  if (!c || !std::isfinite(value)) return;
  const Bounds b = CurrentBounds();
  const float hidden = SizeOf(b.content, axis) - SizeOf(b.view, axis);
  const float contentMin = MinOf(b.view, axis) - value * hidden;
  Vector2& anchored = c->transform().anchoredPosition;
  const float target = At(anchored, axis) + contentMin - MinOf(b.content, axis);
  if (std::fabs(At(anchored, axis) - target) <= kSamePosition) return;
  On(anchored, axis) = target;
  On(velocity_, axis) = 0;
}

void ScrollRect::OnEnable() {
  // Clearing this first makes NotePosition take a fresh baseline, so changes made while disabled
  // go unreported.
  noted_ = false;
  NotePosition();
}

void ScrollRect::OnDisable() {
  // Drag events that still arrive are ignored until a new OnBeginDrag, and no glide resumes on
  // enabling.
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  if (!isActiveAndEnabled() || !content_) return;
  dragging_ = true;
  contentStartPosition_ = content_->transform().anchoredPosition;
  dragTravel_ = {};
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content_ || !Finite(e.delta)) return;
  dragTravel_ = dragTravel_ + e.delta;
  // Rebuilt from the drag's start and its whole travel, not from the stretched place the content
  // is at, so the band's resistance does not compound from event to event.
  Vector2 position = contentStartPosition_ + dragTravel_;
  const Bounds b = CurrentBounds();
  const Vector2 offset = CalculateOffset(b, position - content_->transform().anchoredPosition);
  // This puts the content on the edge; Elastic then lets it out again by the band's overshoot.
  // Pulled 300 below the top, offset.y is 300, so y becomes 0 and then minus the overshoot for
  // 300.
  position = position + offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, b.view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, b.view.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_ || !Finite(e.scrollDelta)) return;
  // A wheel turned up shows what is above: the content moves down.
  Vector2 delta{e.scrollDelta.x, -e.scrollDelta.y};
  // An area that scrolls one way takes the larger turn of either wheel.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  const Vector2 start = content_->transform().anchoredPosition;
  Vector2 position = start + delta * scrollSensitivity;
  // Only Clamped is held here; an Elastic content may pass the edge, and the late step brings it
  // back.
  if (movementType == MovementType::Clamped) position = position + CalculateOffset(CurrentBounds(), position - start);
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  GameObject* c = content();
  if (!c) return;
  const float dt = static_cast<float>(Runtime::Instance().time().unscaledDeltaTime);
  RectTransform& rt = c->transform();
  const Bounds b = CurrentBounds();
  const Vector2 offset = CalculateOffset(b, {});
  if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = rt.anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      // Springing replaces gliding on an axis past its edge, and the velocity is dropped so that
      // no glide resumes at the edge.
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        On(position, axis) =
            scroll_motion::ElasticReturn(At(position, axis), At(position, axis) + At(offset, axis), dt, elasticity);
        On(velocity_, axis) = 0;
      } else if (inertia) {
        On(velocity_, axis) = scroll_motion::Decelerate(On(velocity_, axis), decelerationRate, dt);
        On(position, axis) += On(velocity_, axis) * dt;
      } else {
        On(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) position = position + CalculateOffset(b, position - rt.anchoredPosition);
    SetContentAnchoredPosition(position);
    // Still gliding: steps by elapsed time are only right while frames come at the frame rate.
    Runtime::Instance().WakeWithin(0);
  }
  if (dragging_ && inertia && dt > 0) {
    // prevPosition_ still holds the last noted place, so this must run before NotePosition.
    // Blending evens out jumpy frames: at dt 1/60, 40 units are 2400 per second, t is about 0.17,
    // and a velocity of 0 rises to about 400.
    const Vector2 now = (rt.anchoredPosition - prevPosition_) * (1 / dt);
    const float t = std::min(dt * 10, 1.f);
    velocity_ = {Lerp(velocity_.x, now.x, t), Lerp(velocity_.y, now.y, t)};
  }
  NotePosition();
}

void ScrollRect::NotePosition() {
  GameObject* c = content();
  if (!c) return;
  const Vector2 position = c->transform().anchoredPosition;
  const Bounds b = CurrentBounds();
  // The rectangles count too, so a resize that leaves the anchored position alone still reports.
  // Storing comes before reporting, so a move made by a listener is noticed in a later step.
  const bool changed = position != prevPosition_ || !SameRect(b.view, prevView_) || !SameRect(b.content, prevContent_);
  prevPosition_ = position;
  prevView_ = b.view;
  prevContent_ = b.content;
  // The first look after enabling only takes note.
  const bool report = noted_ && changed;
  noted_ = true;
  if (report) onValueChanged_.OnNext(normalizedPosition());
}

}  // namespace platform
