/*
 * Buffers touches injected between frames so that they are visible for a single frame: InjectTouch
 * fills the pending fields, BeginFrame moves them into the readable ones, and EndFrame resets
 * those. The selection skips the buffer and changes at the moment of injection.
 */
#include "platform/scene/event_system.h"

#include "platform/scene/scene.h"

namespace platform {

namespace {

GameObject* SelectableAt(GameObject* hit) {
  for (GameObject* g = hit; g; g = g->parent()) {
    for (size_t i = 0; i < g->componentCount(); ++i) {
      Component* c = g->component(i);
      auto* handler = dynamic_cast<PointerClickHandler*>(c);
      // The nearest enabled handler decides alone: if it takes no taps the result is null, and
      // handlers further up are not asked.
      if (handler && c->isActiveAndEnabled()) return handler->Interactable() ? g : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

void EventSystem::InjectTouch(GameObject* hit) { InjectTouch(hit != nullptr, SelectableAt(hit)); }

void EventSystem::InjectTouch(bool overUI, GameObject* selected) {
  ++pendingTouches_;
  // Touches before the same frame add up, and one over the UI is enough to set the flag, whatever
  // the order.
  pendingOverUI_ = pendingOverUI_ || overUI;
  selected_ = ObjectRef(selected);
}

void EventSystem::BeginFrame() {
  touchCount_ = pendingTouches_;
  overUI_ = pendingOverUI_;
  pendingTouches_ = 0;
  pendingOverUI_ = false;
}

void EventSystem::EndFrame() {
  touchCount_ = 0;
  overUI_ = false;
}

}  // namespace platform
