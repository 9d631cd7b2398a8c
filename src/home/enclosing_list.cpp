/*
 * Walks up from a strip's own scroll rect to the closest enclosing list and makes that list the
 * strip's outer drag target.
 */
#include "home/enclosing_list.h"

#include "app/lists/custom_scroll_rect.h"
#include "app/lists/infinity_scroll_view.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace UI {

void EnclosingList::Bind(InfinityScrollView* strip) {
  auto* list = strip ? strip->gameObject().GetComponent<platform::LoopScrollRect>() : nullptr;
  if (!list) return;
  // The search starts at the parent, so the strip never binds to itself.
  for (platform::GameObject* up = list->gameObject().parent(); up; up = up->parent())
    if (up->GetComponent<CustomScrollRect>()) {
      list->SetOuterDragTarget(up);
      return;
    }
}

}  // namespace UI
