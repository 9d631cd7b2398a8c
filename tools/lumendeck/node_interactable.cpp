/*
 * Answers why a tap on a node would do nothing, as the first of several checks to fail, or an
 * empty string when none does. Both helpers look at one level only: the node's own components and
 * its direct children, never deeper ones.
 */
#include "node_interactable.h"

#include "platform/scene/canvas_group_interaction.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace {

using platform::GameObject;

const GameObject* ChildNamed(const GameObject& node, const char* name) {
  for (size_t i = 0; i < node.childCount(); ++i)
    if (node.child(i)->name() == name) return node.child(i);
  return nullptr;
}

// The node's own live click handler, as a tap finds it.
const platform::PointerClickHandler* ClickHandlerOf(const GameObject& node) {
  for (size_t i = 0; i < node.componentCount(); ++i) {
    const platform::Component* c = node.component(i);
    if (!c->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<const platform::PointerClickHandler*>(c)) return handler;
  }
  return nullptr;
}

}  // namespace

std::string WhyNotInteractable(const GameObject& node) {
  if (!node.activeInHierarchy() || node.destroyPending()) return "it is not shown";
  const platform::PointerClickHandler* handler = ClickHandlerOf(node);
  if (!handler) return "it has no button that is on";
  if (!handler->Interactable()) return "its button is not interactable";
  if (platform::InteractionTurnedOffByGroups(node)) return "a canvas group above it takes taps away";
  const GameObject* on = ChildNamed(node, "On");
  const GameObject* off = ChildNamed(node, "Off");
  // Only a pair counts as a look: with one of the two children missing, this test is passed over.
  // The Off child's own state is never read.
  if (on && off && !on->activeSelf()) return "it shows its Off look";
  return {};
}
