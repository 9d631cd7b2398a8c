/*
 * Supplies the base behaviour of a home widget: it holds the services, page and table row handed
 * to it, and writes its row id and grid place into a save record. Initialize, SetPage and the row
 * overload of SetData fill that state, and the queries answer from it, coping with a missing row
 * or page. Many other methods are empty or return false, so on this base alone they change
 * nothing.
 */
#include "world/home/abstract_widget.h"

#include "core/tables/data_rows.h"
#include "net/messages/widget_page_save_data.h"
#include "platform/scene/widgets.h"
#include "world/home/drop_cell.h"
#include "world/home/drop_zone.h"
#include "world/home/ui_widget_page.h"
#include "world/home/widget_cell.h"

namespace UI {

void AbstractWidget::Awake() { Base::Awake(); }

void AbstractWidget::Update() {}

void AbstractWidget::OnDestroy() {}

// Without a table row the answer is false. The range includes both ends: action type 8 is
// immutable, 9 is not.
bool AbstractWidget::IsImmutable() const {
  return tableData && tableData->action_type >= 1 && tableData->action_type <= 8;
}

// The raw pointer is handed out only while pageObject tests true, so callers must be ready for
// null.
UI_Widget_Page* AbstractWidget::Page() const { return pageObject ? page : nullptr; }

DropZone* AbstractWidget::Zone() const { return pageObject ? dropZone : nullptr; }

void AbstractWidget::Initialize(IGameUI* ui, IWorldHome* home) {
  uiService = ui;
  iWorldHome = home;
}

// The three page links change together, and a null page clears them all. The zone is read once
// here, so a page that gets another zone later has to be set again.
void AbstractWidget::SetPage(UI_Widget_Page* p) {
  page = p;
  pageObject = p ? platform::ObjectRef(&p->gameObject()) : platform::ObjectRef();
  dropZone = p ? p->Zone() : nullptr;
}

void AbstractWidget::SetData(std::shared_ptr<const WorldWidgetData> row) { tableData = std::move(row); }

void AbstractWidget::SetDataForModify(AbstractWidget&) {}

void AbstractWidget::SetData(const WidgetSaveData&) {}

// Without a table row, tableId keeps the record's own default; the position is written either way.
WidgetSaveData AbstractWidget::ToWidgetSaveData() const {
  WidgetSaveData record;
  if (tableData) record.tableId = tableData->id;
  record.position.x = positionInZone.x;
  record.position.y = positionInZone.y;
  return record;
}

void AbstractWidget::MakeCaching() {}

void AbstractWidget::SetCachedInfo(AbstractWidget&) {}

void AbstractWidget::SetInfos(AbstractWidget&) {}

void AbstractWidget::SetEditMode(bool, bool) {}

// One way only: no method here clears the flag again.
void AbstractWidget::SetPreviewMode() { isPreviewMode = true; }

void AbstractWidget::SetSelected(bool isSelected) {
  if (objSelected) objSelected->SetActive(isSelected);
}

void AbstractWidget::SetToDefault() {}

void AbstractWidget::OnClick() { onClick.OnNext(this); }

void AbstractWidget::OnClickDelete() {}

// Refuses both kinds of placement: the two overloads answer false and leave positionInZone as it
// was.
bool AbstractWidget::SetPosition(int, int, bool, bool) { return false; }

bool AbstractWidget::SetPosition(const WidgetCell&, DropCell&, bool, bool) { return false; }

void AbstractWidget::RestorePosition() {}

void AbstractWidget::CancelDrag(bool) {}

void AbstractWidget::SetActiveCells(bool) {}

void AbstractWidget::OnBeginDragCell(const platform::PointerEventData&) {}

void AbstractWidget::OnDragCell(const platform::PointerEventData&) {}

void AbstractWidget::OnEndDragCell(const platform::PointerEventData&) {}

// Ownership of root comes in and goes straight back out; the base adds no parts to it.
std::unique_ptr<platform::GameObject> AbstractWidget::BuildParts(std::unique_ptr<platform::GameObject> root,
                                                                 AbstractWidget*, platform::Vector2Int) {
  return root;
}

}  // namespace UI
