/*
 * Carries the placing, dragging and saving that the widgets of a world home share. Cell handles
 * report drag steps, which move the view, and a drop on a grid cell leads to SetPosition, which
 * claims cells and commits a snapshot. A refused or missed drop returns to that snapshot through
 * RestorePosition. Page and zone are reached through a liveness reference and read as null once
 * the page is gone. SetPage has to come before placing, because without a zone no cell can be
 * found.
 */
#include "world/home/widgets/abstract_widget.h"

#include <algorithm>
#include <climits>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/tables/data_rows.h"
#include "content/tables/e_widget_category.h"
#include "content/tables/world_widget_catalogue.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "world/home/drop_cell.h"
#include "world/home/drop_zone.h"
#include "world/home/i_world_home.h"
#include "world/home/save_widget_page_message.h"
#include "world/home/widget_cell.h"
#include "world/home/widgets/ui_widget_page.h"
#include "world/home/widgets/widget_text_style.h"

namespace UI {

namespace {

// Below this squared distance two positions inside a page are the same place.
constexpr float kSamePlaceSquared = 1e-10f;
constexpr platform::Vector2 kCornerButtonSize{40, 40};
constexpr platform::Color kSelectedColor{0.36f, 0.29f, 0.89f, 0.35f};

float SquaredDistance(platform::Vector3 a, platform::Vector3 b) {
  const platform::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Unscaled, so the wait at the page edge does not follow the game's time scale. Without a runtime
// the time reads 0.
double Now() {
  platform::Runtime* rt = platform::Runtime::TryInstance();
  return rt ? rt->time().unscaledTime : 0;
}

}  // namespace

void AbstractWidget::Awake() {
  Base::Awake();
  for (WidgetCell* cell : cells) {
    if (!cell) continue;
    // A handle needs this link before the first drop, as it finds the widget to place through it.
    cell->Initialize(this);
    cell->onBeginDrag.Subscribe(lifetime(), [this](const platform::PointerEventData& e) { OnBeginDragCell(e); });
    cell->onDrag.Subscribe(lifetime(), [this](const platform::PointerEventData& e) { OnDragCell(e); });
    cell->onEndDrag.Subscribe(lifetime(), [this](const platform::PointerEventData& e) { OnEndDragCell(e); });
  }
  if (btnMain) btnMain->onClick().Subscribe(lifetime(), [this] { OnClick(); });
  if (btnModify) btnModify->onClick().Subscribe(lifetime(), [this] { onClickModify.OnNext(this); });
  if (btnDelete) btnDelete->onClick().Subscribe(lifetime(), [this] { OnClickDelete(); });
  SetSelected(false);
}

void AbstractWidget::Update() {
  // The direction is cleared before the event goes out, so one wait gives one event. A further
  // drag step beyond the edge sets it again with a new start time, and another full wait follows.
  if (outOfBound == 0 || Now() - outOfBoundTime < OUT_OF_BOUND_THRESHOLD) return;
  const int direction = outOfBound;
  outOfBound = 0;
  onOutOfBound.OnNext(this, direction);
}

void AbstractWidget::OnDestroy() {
  // A widget destroyed while its finger still drags it lets the finger go, so no drag step reaches it.
  if (isDragging) CancelDrag(false);
  // Its page no longer lists it nor keeps its cells, unless the page goes with it.
  if (UI_Widget_Page* p = Page(); p && !p->gameObject().destroyPending()) p->RemoveWidget(this);
  Base::OnDestroy();
}

// A widget without a row does not count as immutable.
bool AbstractWidget::IsImmutable() const { return tableData && WorldWidgetCatalogue::IsFixedWidget(*tableData); }

// The plain pointer is handed out only while the page's object lives, so callers get null instead
// of a dangling pointer.
UI_Widget_Page* AbstractWidget::Page() const { return pageObject ? page : nullptr; }

DropZone* AbstractWidget::Zone() const { return pageObject ? dropZone : nullptr; }

std::string AbstractWidget::DumpNote() const {
  return platform::text::Format("row {0} at ({1}, {2})", tableData ? tableData->id : 0, positionInZone.x,
                                positionInZone.y);
}

void AbstractWidget::Initialize(IGameUI* ui, IWorldHome* home) {
  uiService = ui;
  if (ui) {
    iWorldData = ui->GetWorld<IWorldData>();
    iWorldUser = ui->GetWorld<IWorldUser>();
  }
  iWorldHome = home;
  halfWidth = static_cast<float>(size.x) * WIDTH_UNIT * 0.5f;
  SetActiveCells(false);
}

// These four fields belong together: the object reference guards the page, its area and its zone,
// so changing one alone would let a dead page be used.
void AbstractWidget::SetPage(UI_Widget_Page* p) {
  page = p;
  pageObject = p ? platform::ObjectRef(&p->gameObject()) : platform::ObjectRef();
  pageArea = p ? &p->transform() : nullptr;
  dropZone = p ? p->Zone() : nullptr;
}

void AbstractWidget::SetData(std::shared_ptr<const WorldWidgetData> row) { tableData = std::move(row); }

// Takes over the id, row and place of another widget. With the same id, grid cells marked for the
// other one count as this one's. SetData is virtual, so the kind's own dressing runs as well.
void AbstractWidget::SetDataForModify(AbstractWidget& other) {
  id = other.id;
  SetData(other.tableData);
  positionInZone = other.positionInZone;
}

// The base takes nothing from a record, not even the position; kinds with content override this,
// and the caller places the widget.
void AbstractWidget::SetData(const WidgetSaveData&) {}

void AbstractWidget::MakeCaching() {}

void AbstractWidget::SetCachedInfo(AbstractWidget&) {}

void AbstractWidget::SetInfos(AbstractWidget&) {}

void AbstractWidget::SetEditMode(bool isEditMode, bool isResetPosition) {
  // The reset counts only on leaving edit mode; on entering it the flag is ignored.
  if (!isEditMode && isResetPosition) RestorePosition();
  SetActiveCells(isEditMode);
  SetSelected(false);
}

void AbstractWidget::SetPreviewMode() {
  isPreviewMode = true;
  SetSelected(false);
  SetActiveCells(false);
}

void AbstractWidget::SetSelected(bool isSelected) {
  if (objSelected) objSelected->SetActive(isSelected);
}

void AbstractWidget::SetToDefault() {
  SetSelected(false);
  SetActiveCells(false);
}

// Contents and options stay empty for a kind to fill in on top. A table id of 0 means that no row
// was set.
WidgetSaveData AbstractWidget::ToWidgetSaveData() const {
  WidgetSaveData record;
  record.tableId = tableData ? tableData->id : 0;
  record.position.x = positionInZone.x;
  record.position.y = positionInZone.y;
  return record;
}

void AbstractWidget::OnClick() { onClick.OnNext(this); }

// Asks first, and only a Yes reports the removal; taking the widget away is left to the
// subscriber. The callback is bound to this widget because the answer can come after it is gone.
void AbstractWidget::OnClickDelete() {
  if (!uiService) return;
  uiService->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Ask_Widget_Del"), TxtMgr::Get("Modal_Delete"),
                                       TxtMgr::Get("Btn_Permission_Close"),
                                       platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                                         if (result == ePopupResult::Yes) onClickRemove.OnNext(this);
                                       }));
}

// From here to VoteDatas the base does nothing or answers with none, so callers can use these on a
// widget without asking its kind.
void AbstractWidget::SetVisitorCounts(int32_t, int32_t) {}

void AbstractWidget::SetLike(bool, int) {}

std::optional<WidgetTextStyle> AbstractWidget::TextStyle() const { return std::nullopt; }

std::optional<std::string> AbstractWidget::DetailImageUrl() const { return std::nullopt; }

bool AbstractWidget::OnClickAttendance() { return false; }

const std::vector<WorldVoteItemStructure>* AbstractWidget::VoteDatas() const { return nullptr; }

bool AbstractWidget::HasAllInputValue() const { return true; }

void AbstractWidget::OnClickPreview(UI_Popup_Widget&) {
  if (!tableData) return;
  // A date row names its kind by type, every other row by category.
  if (tableData->category == static_cast<int32_t>(eWidgetCategory::Date))
    Debug::Log(platform::text::Format("[{0}] is not managed!!", tableData->type));
  else
    Debug::Log(platform::text::Format("[{0}] is not managed!!", tableData->category));
}

// Uses the first handle as the reference. BuildParts makes that the top-left one, so x and y name
// the cell under the widget's top-left corner. Without a zone, a handle or such a cell it returns
// false and moves nothing.
bool AbstractWidget::SetPosition(int x, int y, bool isCheckOverlap, bool isRestore) {
  DropZone* zone = Zone();
  if (!zone || cells.empty() || !cells.front()) return false;
  DropCell* cell = zone->GetDropCell(x, y);
  if (!cell) return false;
  return SetPosition(*cells.front(), *cell, isCheckOverlap, isRestore);
}

bool AbstractWidget::SetPosition(const WidgetCell& handle, DropCell& dropCell, bool isCheckOverlap, bool isRestore) {
  // Set even for a drop that is refused below, since the restore then happens here and
  // OnEndDragCell must not repeat it.
  droppedThisDrag = true;
  if (iWorldData && iWorldData->IsChangingWorldHomePage()) {
    // Cleared before restoring, because RestorePosition comes back into this method and would
    // otherwise take the same branch again and again.
    iWorldData->SetIsChangingWorldHomePage(false);
    RestorePosition();
    return false;
  }
  DropZone* zone = Zone();
  std::vector<DropCell*> covered;
  // A cell of another page's grid than the one the widget now belongs to places nothing.
  const bool ownCell = zone && zone->GetDropCell(dropCell.Position().x, dropCell.Position().y) == &dropCell;
  if (ownCell) covered = zone->GetDropCells(*this, handle.PositionInWidget(), dropCell, isCheckOverlap);
  if (covered.empty()) {
    RestorePosition();
    return false;
  }

  // Moves the view by the gap between the two centres, so whichever handle was held ends up
  // exactly over the cell. Adding a world distance to a local position relies on the page not
  // being scaled or rotated.
  const platform::Vector2 shift = dropCell.transform().worldRect().center() - handle.transform().worldRect().center();
  platform::Vector3 local = transform().localPosition();
  transform().SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});

  // Old marks go before new ones are set. A wide widget shifted by one cell still covers part of
  // its former place, and clearing afterwards would wipe the new marks there.
  zone->ClearWidgetID(id);
  // Starts at the largest int so that the first cell replaces it. Cells (2, 1) and (3, 1) give (2,
  // 1), in whichever order the zone lists them.
  platform::Vector2Int topLeft{INT_MAX, INT_MAX};
  for (DropCell* cell : covered) {
    cell->SetWidgetID(id);
    topLeft.x = std::min(topLeft.x, cell->Position().x);
    topLeft.y = std::min(topLeft.y, cell->Position().y);
  }
  positionInZone = topLeft;

  // A first placement has no snapshot and a restore returns to a place already committed, so
  // neither is announced.
  if (!isRestore && snapshot_edit) {
    UI_Widget_Page* committedPage = snapshot_edit->Page();
    const bool otherPage = committedPage != Page();
    const bool moved =
        otherPage || SquaredDistance(transform().localPosition(), snapshot_edit->localPosition) >= kSamePlaceSquared ||
        !(positionInZone == snapshot_edit->positionInZone);
    if (moved) {
      // The lists change only now, at the drop. Until then the committed page still lists the
      // widget, so a refused drop has no list to repair.
      if (otherPage) {
        if (committedPage) committedPage->RemoveWidget(this);
        if (UI_Widget_Page* current = Page()) current->AddWidget(this);
      }
      SaveWidgetPageMessage message;
      message.world_key = iWorldHome ? iWorldHome->WorldKey() : 0;
      message.prev_page_key = committedPage ? committedPage->PageKey() : 0;
      message.page_key = Page() ? Page()->PageKey() : 0;
      // The page lists and the position are already up to date, so a subscriber that saves at once
      // reads the new layout. For a move inside one page both page keys are equal.
      platform::MessageBroker::Default().Publish(message);
    }
  }
  // Comes last, because the comparison above needs the old snapshot.
  Commit();
  return true;
}

// Keeps a place that the grid does not have and shows the widget where it would be. No cell is
// claimed and no save is announced. The position is stored before the checks, so it survives even
// when false is returned.
bool AbstractWidget::PlaceOffGrid(int x, int y) {
  DropZone* zone = Zone();
  DropCell* origin = zone ? zone->GetDropCell(0, 0) : nullptr;
  positionInZone = {x, y};
  if (!origin || cells.empty() || !cells.front()) return false;
  // Where the reference handle would stand over (x, y) if the grid went on that far.
  const platform::Vector2 target =
      origin->transform().worldRect().center() +
      platform::Vector2{static_cast<float>(x) * DropZone::kCellWidth, -static_cast<float>(y) * DropZone::kCellHeight};
  // Rows count downward while the view's y grows upward, hence the minus in the target: (0, 2)
  // lies two cell heights below the first cell.
  const platform::Vector2 shift = target - cells.front()->transform().worldRect().center();
  platform::Vector3 local = transform().localPosition();
  transform().SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
  Commit();
  return true;
}

// Records the place to which a refused drop returns. The page's object reference goes along, so a
// snapshot of a page that has since died can be told apart.
void AbstractWidget::Commit() {
  Snapshot_Widget snapshot;
  snapshot.type = Snapshot_Widget::eType::ChangePosition;
  snapshot.page = Page();
  snapshot.pageObject = pageObject;
  snapshot.localPosition = transform().localPosition();
  snapshot.positionInZone = positionInZone;
  snapshot_edit = snapshot;
}

void AbstractWidget::RestorePosition() {
  if (!snapshot_edit) return;
  UI_Widget_Page* committedPage = snapshot_edit->Page();
  // With the committed page gone there is nowhere to return to, and the widget stays as it is.
  if (!committedPage) return;
  // A copy, because SetPosition below commits anew on success, and the old values are still needed
  // when it fails.
  const Snapshot_Widget snapshot = *snapshot_edit;
  // The parent changes before the local position is set, since that position counts from the
  // parent.
  if (gameObject().parent() != &committedPage->gameObject()) gameObject().SetParent(&committedPage->gameObject());
  transform().SetLocalPosition(snapshot.localPosition);
  positionInZone = snapshot.positionInZone;
  // Has to come before SetPosition, which looks for its cells in the current page's zone.
  SetPage(committedPage);
  if (!SetPosition(positionInZone.x, positionInZone.y, false, true)) {
    // A place off the grid covers no cell; the widget keeps its committed place and view.
    transform().SetLocalPosition(snapshot.localPosition);
    positionInZone = snapshot.positionInZone;
  }
}

void AbstractWidget::CancelDrag(bool isResetPosition) {
  outOfBound = 0;
  if (dragEvent) {
    // Read before the reset, which takes the event and its pointer id away.
    const int pointerId = dragEvent->pointerId;
    dragEvent.reset();
    if (platform::Runtime* rt = platform::Runtime::TryInstance()) rt->scene().pointers().CancelDrag(pointerId);
  }
  // Both this and OnEndDragCell turn hits back on; otherwise the widget would stay deaf to touches
  // after the drag.
  SetTakesHits(true);
  if (isResetPosition) RestorePosition();
}

// Handles and root switch together, as either one left on would catch the release meant for the
// grid below.
void AbstractWidget::SetTakesHits(bool takesHits) {
  for (WidgetCell* cell : cells)
    if (cell) cell->SetBlocksRaycasts(takesHits);
  if (rootHits) rootHits->blocksRaycasts = takesHits;
}

void AbstractWidget::SetActiveCells(bool isActive) {
  if (cellContainer) cellContainer->SetActive(isActive);
}

void AbstractWidget::OnBeginDragCell(const platform::PointerEventData& e) {
  isDragging = true;
  droppedThisDrag = false;
  dragEvent = e;
  // The widget can be given to another page during the drag, so the start page is remembered with
  // its own liveness reference for the clean-up at the end.
  dragStartPage = Page();
  dragStartPageObject = pageObject;
  // The zone goes in front of the other widgets and then this widget in front of the zone, so the
  // cells can catch the release. PutZoneBehindWidgets undoes this when the drag ends.
  if (DropZone* zone = Zone()) zone->gameObject().SetAsLastSibling();
  gameObject().SetAsLastSibling();
  const float areaWidth = pageArea && Page() ? pageArea->rect().width : 0;
  // Positions count from the middle of the page, so a width of 400 gives limits of -200 and 200.
  // Without a page both limits are 0.
  areaMaxX = areaWidth * 0.5f;
  areaMinX = -areaWidth * 0.5f;
  onBeginDrag.OnNext(this);
}

void AbstractWidget::OnDragCell(const platform::PointerEventData& e) {
  isDragging = true;
  SetTakesHits(false);
  // Pointer steps come in canvas units already, so they move the widget as they are.
  platform::Vector3 local = transform().localPosition();
  local.x += e.delta.x;
  local.y += e.delta.y;
  transform().SetLocalPosition(local);

  // With limits of -200 and 200 and a half width of 50, x = 160 reaches 210 and gives 1, while x =
  // -160 gives -1.
  int direction = 0;
  if (local.x + halfWidth > areaMaxX)
    direction = 1;
  else if (local.x - halfWidth < areaMinX)
    direction = -1;
  // The wait starts with the first step over the edge and is not restarted by further steps
  // outside. A step back inside sets the direction to 0, so the next crossing waits anew.
  if (outOfBound == 0 && direction != 0) outOfBoundTime = Now();
  outOfBound = direction;
}

void AbstractWidget::OnEndDragCell(const platform::PointerEventData&) {
  outOfBound = 0;
  isDragging = false;
  SetTakesHits(true);
  if (UI_Widget_Page* p = Page()) p->PutZoneBehindWidgets();
  // The page the drag started on needs its zone put back too, provided it is another page and
  // still alive.
  if (dragStartPageObject && dragStartPage != Page()) dragStartPage->PutZoneBehindWidgets();
  dragStartPageObject = platform::ObjectRef();
  dragEvent.reset();
  // Released over no cell: back to the committed place, in view as in the grid.
  if (!droppedThisDrag) RestorePosition();
  droppedThisDrag = false;
  onEndDrag.OnNext(this);
}

platform::GameObject* AbstractWidget::Content(platform::GameObject& root) { return root.Find("Content"); }

// Builds the parts shared by the kinds. Creation order is stacking order: content at the bottom,
// handles over it, the selection frame on top, so the corner buttons are not covered by handles.
// The object tree owns the parts, and the view keeps plain pointers to them.
std::unique_ptr<platform::GameObject> AbstractWidget::BuildParts(std::unique_ptr<platform::GameObject> root,
                                                                 AbstractWidget* view, platform::Vector2Int cellsSize) {
  const platform::Vector2 size{static_cast<float>(cellsSize.x) * WIDTH_UNIT,
                               static_cast<float>(cellsSize.y) * HEIGHT_UNIT};
  root->transform().sizeDelta = size;
  view->rt = &root->transform();
  view->size = cellsSize;
  // The root's button takes the taps on the whole widget; while the widget is dragged its hit switch lets the
  // release through to the grid below.
  view->btnMain = root->AddComponent<platform::Button>();
  view->rootHits = root->AddComponent<platform::CanvasGroup>();

  platform::GameObject* content = platform::GameObject::Create("Content", root.get());
  content->transform().sizeDelta = size;

  view->cellContainer = platform::GameObject::Create("Cells", root.get());
  view->cellContainer->transform().sizeDelta = size;
  for (int y = 0; y < cellsSize.y; ++y) {
    for (int x = 0; x < cellsSize.x; ++x) {
      platform::GameObject* handle =
          platform::GameObject::Create(platform::text::Format("Cell_{0}_{1}", x, y), view->cellContainer);
      handle->transform().sizeDelta = {WIDTH_UNIT, HEIGHT_UNIT};
      // Offsets count from the middle: a widget of 2 by 1 cells has its handles half a WIDTH_UNIT
      // to the left and right, at height 0.
      handle->transform().anchoredPosition = {-size.x / 2 + WIDTH_UNIT * (static_cast<float>(x) + 0.5f),
                                              size.y / 2 - HEIGHT_UNIT * (static_cast<float>(y) + 0.5f)};
      auto* group = handle->AddComponent<platform::CanvasGroup>();
      auto* cell = handle->AddComponent<WidgetCell>();
      cell->positionInWidget = {x, y};
      cell->canvasGroup = group;
      // Added row by row from the top left, so the front entry is handle (0, 0), the reference for
      // SetPosition and PlaceOffGrid.
      view->cells.push_back(cell);
    }
  }

  view->objSelected = platform::GameObject::Create("ObjSelected", root.get());
  view->objSelected->transform().sizeDelta = size;
  auto* ring = view->objSelected->AddComponent<platform::Image>();
  ring->color = kSelectedColor;
  // The frame covers the whole widget and would otherwise keep drags from the handles beneath it.
  ring->raycastTarget = false;
  auto corner = [&](const char* name, float side) {
    platform::GameObject* go = platform::GameObject::Create(name, view->objSelected);
    go->transform().sizeDelta = kCornerButtonSize;
    // A side of -1 means left and 1 right. On a widget 200 wide, a button of 40 sits at -80 or 80,
    // flush with the edge.
    go->transform().anchoredPosition = {side * (size.x - kCornerButtonSize.x) / 2, (size.y - kCornerButtonSize.y) / 2};
    go->AddComponent<platform::Image>();
    return go->AddComponent<platform::Button>();
  };
  view->btnModify = corner("BtnModify", -1);
  view->btnDelete = corner("BtnDelete", 1);
  view->objSelected->SetActive(false);
  return root;
}

}  // namespace UI
