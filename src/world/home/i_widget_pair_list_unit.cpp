/*
 * Shared behaviour for the rows of the widget editor's lists, built wholly on Units, so a concrete
 * row only has to supply its cells. None of them may be null, as the loops use each one unchecked.
 */
#include "world/home/i_widget_pair_list_unit.h"

#include "world/home/ui_contents_unit_widget_item.h"

namespace UI {

void IWidgetPairListUnit::SetSelected(bool isSelected, UI_ContentsUnit_WidgetItem* unit) {
  for (UI_ContentsUnit_WidgetItem* cell : Units()) cell->SetSelected(isSelected && cell == unit);
}

void IWidgetPairListUnit::SetSelectedByWidgetKey(bool isSelected, int tableId) {
  for (UI_ContentsUnit_WidgetItem* cell : Units()) {
    // A cell without data never matches, whatever the id.
    cell->SetSelected(isSelected && cell->WidgetData() && cell->WidgetData()->id == tableId);
  }
}

UI_ContentsUnit_WidgetItem* IWidgetPairListUnit::FindUnitByWidgetKey(int tableId) {
  for (UI_ContentsUnit_WidgetItem* cell : Units()) {
    if (cell->WidgetData() && cell->WidgetData()->id == tableId) return cell;
  }
  return nullptr;
}

void IWidgetPairListUnit::Clear() {
  for (UI_ContentsUnit_WidgetItem* cell : Units()) cell->Clear();
}

}  // namespace UI
