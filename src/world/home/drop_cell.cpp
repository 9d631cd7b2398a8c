/*
 * Keeps a cell's grid place, toggles its marker, and turns the release of a drag handle into
 * either a placement or a return to the previous position, as isPossibleDrop decides.
 */
#include "world/home/drop_cell.h"

#include "platform/scene/game_object.h"
#include "world/home/widget_cell.h"
#include "world/home/widgets/abstract_widget.h"

namespace UI {

void DropCell::SetPosition(int x, int y) { position = {x, y}; }

void DropCell::SetDebug(bool isShow) {
  if (objDebug) objDebug->SetActive(isShow);
}

void DropCell::OnDrop(const platform::PointerEventData& e) {
  if (!e.pointerDrag) return;
  WidgetCell* handle = e.pointerDrag->GetComponent<WidgetCell>();
  if (!handle) return;
  if (isPossibleDrop)
    handle->SetPosition(*this);
  else
    handle->ResetToPrevPosition();
}

}  // namespace UI
