/*
 * Passes drag events from a widget's handle to their subscribers and placement calls to the widget
 * itself. The widget is reached through a liveness reference, so such calls do nothing once it is
 * gone.
 */
#include "world/home/widget_cell.h"

#include "platform/scene/widgets.h"
#include "world/home/drop_cell.h"
#include "world/home/widgets/abstract_widget.h"

namespace UI {

AbstractWidget* WidgetCell::Widget() const { return widgetRef.Alive() ? widget : nullptr; }

void WidgetCell::Initialize(AbstractWidget* w) {
  widget = w;
  widgetRef = w ? w->Ref() : platform::OwnerRef{};
}

void WidgetCell::SetPosition(DropCell& cell) {
  // With the overlap test, and not as a restore, so a real move is announced for saving.
  if (AbstractWidget* w = Widget()) w->SetPosition(*this, cell, true, false);
}

void WidgetCell::ResetToPrevPosition() {
  if (AbstractWidget* w = Widget()) w->RestorePosition();
}

void WidgetCell::SetBlocksRaycasts(bool blocks) {
  if (canvasGroup) canvasGroup->blocksRaycasts = blocks;
}

void WidgetCell::OnBeginDrag(const platform::PointerEventData& e) { onBeginDrag.OnNext(e); }

void WidgetCell::OnDrag(const platform::PointerEventData& e) {
  SetBlocksRaycasts(false);
  onDrag.OnNext(e);
}

void WidgetCell::OnEndDrag(const platform::PointerEventData& e) {
  SetBlocksRaycasts(true);
  onEndDrag.OnNext(e);
}

}  // namespace UI
