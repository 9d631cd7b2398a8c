/*
 * Keeps the widget editor's category and its link to the world home, and gives read access to the
 * widget and cell in use. ListedUnits flattens the rows of the list into single cells; the other
 * accessors return stored pointers that the caller does not own.
 */
#include "world/home/ui_popup_widget.h"

#include "platform/scene/game_object.h"
#include "world/home/abstract_widget.h"
#include "world/home/i_widget_pair_list_unit.h"
#include "world/home/ui_contents_unit_widget_item.h"

namespace UI {

void UI_Popup_Widget::InitAfterCreation(IGameUI* ui) { Base::InitAfterCreation(ui); }

// Stored as a raw pointer, so the home must outlive its use here.
void UI_Popup_Widget::SetWorldHome(IWorldHome* home) { iHome = home; }

// Of all the arguments only the category is kept.
void UI_Popup_Widget::SetData(eWidgetCategory c, std::shared_ptr<platform::Texture>, int, const std::string&, int, bool,
                              int, AbstractWidget*) {
  category = c;
}

void UI_Popup_Widget::SetToDefault() {}
void UI_Popup_Widget::Hide() { Base::Hide(); }
void UI_Popup_Widget::ScrollToTop() {}

AbstractWidget* UI_Popup_Widget::CurrentWidget() const { return currentWidget; }
// The raw pointer is handed out only while originalWidgetObject tests true; otherwise the caller
// gets null, even if originalWidget is still set.
AbstractWidget* UI_Popup_Widget::OriginalWidget() const { return originalWidgetObject ? originalWidget : nullptr; }
UI_ContentsUnit_WidgetItem* UI_Popup_Widget::CurrentUnit() const { return currentUnit; }

// Collects cells row by row, in each row's own order: rows of 2 and 3 cells give 5 entries, with
// the second row's first cell at index 2. Every entry of unitList must be non-null, and no rows
// give an empty vector.
std::vector<UI_ContentsUnit_WidgetItem*> UI_Popup_Widget::ListedUnits() const {
  std::vector<UI_ContentsUnit_WidgetItem*> cells;
  for (IWidgetPairListUnit* row : unitList) {
    for (UI_ContentsUnit_WidgetItem* cell : row->Units()) cells.push_back(cell);
  }
  return cells;
}

void UI_Popup_Widget::OnClickWidgetUnit(UI_ContentsUnit_WidgetItem*) {}
void UI_Popup_Widget::OnClickCancel() {}
void UI_Popup_Widget::OnClickConfirm() {}
void UI_Popup_Widget::OnClickWidget(AbstractWidget*) {}
void UI_Popup_Widget::OnClickDesign() {}
void UI_Popup_Widget::OnClickColorTool() {}
void UI_Popup_Widget::OnClickEdit() {}
void UI_Popup_Widget::OnClickColor(int) {}
void UI_Popup_Widget::OnClickAlign() {}
void UI_Popup_Widget::OnClickBold() {}
void UI_Popup_Widget::OnClickGallery() {}
void UI_Popup_Widget::OnClickAiImage() {}
void UI_Popup_Widget::OnClickBgOption() {}
void UI_Popup_Widget::OnClickDateTab(int) {}

void UI_Popup_Widget::Awake() { Base::Awake(); }
void UI_Popup_Widget::OnDestroy() {}
void UI_Popup_Widget::Update() {}

}  // namespace UI
