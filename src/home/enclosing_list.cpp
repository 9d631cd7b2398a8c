#include "home/enclosing_list.h"

#include "app/lists/custom_scroll_rect.h"
#include "platform/scene/game_object.h"
#include "platform/scene/loop_scroll_rect.h"

namespace UI {

void EnclosingList::Bind(platform::LoopScrollRect* list) {
  if (!list) return;
  for (platform::GameObject* up = list->gameObject().parent(); up; up = up->parent())
    if (up->GetComponent<CustomScrollRect>()) {
      list->SetOuterDragTarget(up);
      return;
    }
}

}  // namespace UI
