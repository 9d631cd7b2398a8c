/*
 * Forwards a tap to the first enabled click handler on the linked object.
 */
#include "app/behaviours/drag_mask_object.h"

void DragMaskObject::OnPointerClick() {
  platform::GameObject* input = if1.get();
  if (!input || !input->activeInHierarchy()) return;
  for (size_t i = 0; i < input->componentCount(); ++i) {
    platform::Component* c = input->component(i);
    auto* handler = dynamic_cast<platform::PointerClickHandler*>(c);
    if (!handler || !c->isActiveAndEnabled()) continue;
    // The first enabled handler decides alone: if it refuses, later ones are not tried.
    if (!handler->Interactable()) return;
    platform::AmbientOwner::Scope scope(c->Ref());
    handler->OnPointerClick();
    return;
  }
}
