#pragma once

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"

namespace platform {

// A scroll area: its content node moves inside the viewport (this node unless another is set) as drags and wheel
// turns move it, on the axes that are switched on. Past an edge of the content the movement type decides: the
// content follows freely (Unrestricted), stretches like a rubber band and springs back when let go (Elastic), or
// stops at the edge (Clamped). A content smaller than the viewport counts as the viewport's size, placed by its
// pivot, so a short list rests at its top. A released content keeps moving with its velocity while inertia is
// on, slowing by decelerationRate.
//
// The drag and wheel handlers and the late step are virtual, so that a derived area can hand a gesture on or run
// the standard step and adjust after it.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds a content let go past its edge takes to come most of the way back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of its velocity a released content keeps after one second.
  float decelerationRate = 0.135f;
  // Canvas units a wheel step moves the content.
  float scrollSensitivity = 1;

  void SetContent(GameObject* content) { content_ = content; }
  void SetViewport(GameObject* viewport) { viewport_ = viewport; }
  GameObject* content() const { return content_.get(); }
  GameObject* viewport() const;

  // Canvas units per second, y up.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  bool dragging() const { return dragging_; }
  // Where the viewport is over the content: 0 at its left and bottom edges, 1 at its right and top edges. On
  // an axis where the content fits the viewport: 1 when the content is moved below or left of its resting
  // place, else 0.
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }
  // The normalized position, in the late step of every frame in which the content moved or the content or the
  // viewport changed size.
  Subject<Vector2>& onValueChanged() { return onValueChanged_; }
  void StopMovement() { velocity_ = {}; }
  // Moves the content on the axes that scroll so that point (world coordinates, over the content) sits at the
  // viewport's centre, as far as the content reaches, and stops any glide.
  void CentreOn(Vector2 point);

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnScroll(const PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The standard step: spring back, coast, clamp, measure the velocity of a drag, report a change.
  void LateUpdate() override;
  // Moves the content's anchored position to position on the axes that scroll.
  void SetContentAnchoredPosition(Vector2 position);

 private:
  // The viewport and the content in canvas coordinates, the content widened to the viewport where it is
  // smaller.
  struct Bounds {
    Rect view;
    Rect content;
  };
  Bounds CurrentBounds() const;
  // How far the content, moved by delta, must move back to stay within the viewport; 0 for Unrestricted.
  Vector2 CalculateOffset(const Bounds& b, Vector2 delta) const;
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedPositionOnAxis(float value, int axis);
  void NotePosition();

  ObjectRef content_;
  ObjectRef viewport_;
  Subject<Vector2> onValueChanged_;
  Vector2 velocity_{};
  bool dragging_ = false;
  Vector2 contentStartPosition_{};
  Vector2 dragTravel_{};
  // What the late step last saw; nothing until the first look after enabling.
  bool noted_ = false;
  Vector2 prevPosition_{};
  Rect prevView_{};
  Rect prevContent_{};
};

}  // namespace platform
