#include "platform/scene/pointer_input.h"

#include <algorithm>
#include <cmath>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

// The first live component of the object with that handler, and the component itself for its owner.
template <class H>
H* LiveHandler(GameObject& g, Component** comp = nullptr) {
  for (size_t i = 0; i < g.componentCount(); ++i) {
    Component* c = g.component(i);
    auto* h = dynamic_cast<H*>(c);
    if (h && c->isActiveAndEnabled()) {
      if (comp) *comp = c;
      return h;
    }
  }
  return nullptr;
}

// The nearest object from g up with a live handler of that kind.
template <class H>
GameObject* NearestWith(GameObject* g) {
  for (; g; g = g->parent())
    if (LiveHandler<H>(*g)) return g;
  return nullptr;
}

// Runs fn on the object's live handler with its component as the ambient owner; nothing when there is none.
template <class H, class F>
void Deliver(GameObject* g, F fn) {
  if (!g) return;
  Component* c = nullptr;
  H* h = LiveHandler<H>(*g, &c);
  if (!h) return;
  AmbientOwner::Scope scope(c->Ref());
  fn(*h);
}

bool Within(GameObject* g, GameObject* ancestor) {
  for (; g; g = g->parent())
    if (g == ancestor) return true;
  return false;
}

bool MultiTouch() {
  Runtime* rt = Runtime::TryInstance();
  return !rt || rt->device().MultiTouchEnabled();
}

}  // namespace

PointerInput::Finger* PointerInput::Find(int fingerId) {
  for (auto& f : fingers_)
    if (f.touch.fingerId == fingerId) return &f;
  return nullptr;
}

const PointerInput::Finger* PointerInput::Find(int fingerId) const {
  for (auto& f : fingers_)
    if (f.touch.fingerId == fingerId) return &f;
  return nullptr;
}

PointerEventData PointerInput::EventOf(const Finger& f, Vector2 delta) const {
  PointerEventData e;
  e.position = f.touch.position;
  e.delta = delta;
  e.pointerId = f.touch.fingerId;
  e.pointerDrag = f.dragCancelled ? nullptr : f.dragged.get();
  return e;
}

bool PointerInput::Press(GameObject* target, int fingerId) {
  if (!target) return false;
  return Press(target->transform().worldRect().center(), fingerId);
}

bool PointerInput::Press(Vector2 point, int fingerId) {
  if (Find(fingerId)) return false;
  if (!fingers_.empty() && !MultiTouch()) return false;
  Finger f;
  f.touch = {fingerId, point, point};
  GameObject* hit = scene_.Raycast(point);
  f.hovered = hit;
  f.pressed = NearestWith<PointerDownHandler>(hit);
  f.clickable = NearestWith<PointerClickHandler>(hit);
  f.dragged = NearestWith<DragHandler>(hit);
  fingers_.push_back(f);
  const PointerEventData e = EventOf(f, {});
  Deliver<PointerDownHandler>(f.pressed.get(), [&](PointerDownHandler& h) { h.OnPointerDown(e); });
  return true;
}

void PointerInput::MoveBy(Vector2 delta, int fingerId) {
  if (const Finger* f = Find(fingerId)) MoveTo(f->touch.position + delta, fingerId);
}

void PointerInput::MoveTo(Vector2 point, int fingerId) {
  Finger* f = Find(fingerId);
  if (!f) return;
  const Vector2 delta = point - f->touch.position;
  f->touch.position = point;
  // Handlers below may press or lift other fingers, so the finger is copied before them.
  Finger now = *f;
  const PointerEventData e = EventOf(now, delta);

  GameObject* hit = scene_.Raycast(point);
  ExitLeft(now.hovered.get(), hit, e);
  if (Finger* again = Find(fingerId)) again->hovered = hit;

  if (!now.dragging) {
    if (now.dragCancelled) return;
    const Vector2 moved = point - now.touch.pressPosition;
    if (std::hypot(moved.x, moved.y) < kDragThreshold || !now.dragged) return;
    if (Finger* again = Find(fingerId)) again->dragging = true;
    Deliver<DragHandler>(now.dragged.get(), [&](DragHandler& h) { h.OnBeginDrag(e); });
  }
  Deliver<DragHandler>(now.dragged.get(), [&](DragHandler& h) { h.OnDrag(e); });
}

void PointerInput::Release(int fingerId) {
  Finger* f = Find(fingerId);
  if (!f) return;
  const Finger gone = *f;
  fingers_.erase(fingers_.begin() + (f - fingers_.data()));
  const PointerEventData e = EventOf(gone, {});

  Deliver<PointerUpHandler>(gone.pressed.get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  if (!gone.dragging && !gone.dragCancelled)
    if (GameObject* target = gone.clickable.get(); target && Within(scene_.Raycast(gone.touch.position), target))
      scene_.ClickAt(target, gone.touch.position);
  if (gone.dragging) {
    // The drop target is looked up after the up and click handlers, which may have changed the tree; the
    // dragged object is read again for the same reason.
    PointerEventData drop = e;
    drop.pointerDrag = gone.dragged.get();
    if (drop.pointerDrag)
      Deliver<DropHandler>(NearestWith<DropHandler>(scene_.Raycast(gone.touch.position)),
                           [&](DropHandler& h) { h.OnDrop(drop); });
    Deliver<DragHandler>(gone.dragged.get(), [&](DragHandler& h) { h.OnEndDrag(e); });
  }
  // A lifted finger is over nothing any more.
  ExitLeft(gone.hovered.get(), nullptr, e);
}

bool PointerInput::CancelDrag(int fingerId) {
  Finger* f = Find(fingerId);
  if (!f || !f->dragging) return false;
  const PointerEventData e = EventOf(*f, {});
  const ObjectRef dragged = f->dragged;
  f->dragging = false;
  f->dragCancelled = true;
  Deliver<DragHandler>(dragged.get(), [&](DragHandler& h) { h.OnEndDrag(e); });
  return true;
}

void PointerInput::ExitLeft(GameObject* before, GameObject* now, const PointerEventData& e) {
  // Every object the finger was over and no longer is hears its exit, innermost first.
  std::vector<ObjectRef> left;
  for (GameObject* g = before; g; g = g->parent())
    if (!Within(now, g)) left.emplace_back(g);
  for (auto& ref : left) Deliver<PointerExitHandler>(ref.get(), [&](PointerExitHandler& h) { h.OnPointerExit(e); });
}

}  // namespace platform
