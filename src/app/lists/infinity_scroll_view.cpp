/*
 * Holds the rows of a list and serves a recycling scroll rect as its source of cells and of data.
 * The scroll rect asks GetObject for a cell, has ProvideData fill it from datas, and gives it back
 * through ReturnObject, which keeps template cells in pool for the next request. Methods that
 * change the rows edit datas first, then set the new total, then have the cells refilled or
 * refreshed. They reach the scroll rect through Bound, which connects on first use, so rows may be
 * set before Awake has run.
 */
#include "app/lists/infinity_scroll_view.h"

#include <algorithm>

#include "app/lists/loop_cell_base.h"
#include "platform/log/debug.h"

namespace UI {

using platform::GameObject;
using platform::LoopScrollRect;

namespace {
constexpr const char* kCannotFindItem = "cannot find item!";
}  // namespace

void InfinityScrollView::Awake() {
  precedeCellCount = static_cast<int>(objPrecedeCells.size());
  for (const auto& cell : objPrecedeCells)
    if (GameObject* go = cell.get()) go->SetActive(false);
  InitScrollView();
}

// Without a scroll rect bound_ stays false, so the next call to Bound tries again. Rows set
// meanwhile stay in datas.
void InfinityScrollView::InitScrollView() {
  if (!recyclingScrollRect) recyclingScrollRect = gameObject().GetComponent<LoopScrollRect>();
  if (!recyclingScrollRect) {
    Debug::LogError("InfinityScrollView: no recycling scroll rect on " + gameObject().name());
    return;
  }
  scrollRectNode_ = &recyclingScrollRect->gameObject();
  recyclingScrollRect->SetSources(Ref(), this, this);
  // Read when binding, so the header template has to be in place by then.
  recyclingScrollRect->hasHeader = headerCellTemplate != nullptr;
  precedeCellCount = static_cast<int>(objPrecedeCells.size());
  bound_ = true;
}

// Gives the connected scroll rect or null, so callers must check it. When the node it lived on is
// gone, the pointer is cleared before anything uses it, and InitScrollView looks for another on
// this object.
LoopScrollRect* InfinityScrollView::Bound() {
  if (bound_ && !scrollRectNode_) {
    // The scroll rect lived on another node, which is gone.
    bound_ = false;
    recyclingScrollRect = nullptr;
  }
  if (!bound_) InitScrollView();
  return bound_ ? recyclingScrollRect : nullptr;
}

void InfinityScrollView::SetTotal() {
  if (LoopScrollRect* rect = Bound()) rect->totalCount = static_cast<int>(datas.size());
}

bool InfinityScrollView::IsPrecedeCell(const GameObject* cell) const {
  return std::any_of(objPrecedeCells.begin(), objPrecedeCells.end(),
                     [cell](const platform::ObjectRef& r) { return r.get() == cell; });
}

bool InfinityScrollView::IsMadeHere(const GameObject* cell) const {
  return std::any_of(made_.begin(), made_.end(), [cell](const platform::ObjectRef& r) { return r.get() == cell; });
}

// Picks a cell in a fixed order: the fixed cell of that row number, then a pooled one, then a new
// one from the template. Fixed cells take up row numbers of their own, and the total is the size
// of datas. With 2 fixed cells and 10 rows, indices 0 and 1 show the fixed cells and 2 to 9
// template cells, so the first two entries of datas belong to the fixed ones. Null means there is
// nothing to make a cell from.
GameObject* InfinityScrollView::GetObject(int index) {
  if (index >= 0 && index < precedeCellCount && index < static_cast<int>(objPrecedeCells.size()))
    if (GameObject* fixed = objPrecedeCells[static_cast<size_t>(index)].get()) {
      fixed->SetActive(true);
      return fixed;
    }
  while (!pool.empty()) {
    GameObject* go = pool.back().get();
    pool.pop_back();
    // Pooled cells may have been destroyed since they were returned; such entries are thrown away
    // until a live one turns up.
    if (!go || go->destroyPending()) continue;
    go->SetActive(true);
    return go;
  }
  if (!cellTemplate) return nullptr;
  GameObject* go = cellTemplate->Instantiate(gameObject());
  if (!go) return nullptr;
  // Drops references to cells that are gone, so made_ does not grow with each cell ever made.
  std::erase_if(made_, [](const platform::ObjectRef& r) { return !r; });
  made_.emplace_back(go);
  // Runs once per new cell, not when a pooled one is used again, which suits one-time setup such
  // as hooking up handlers.
  if (onAddItem) onAddItem(*go);
  return go;
}

GameObject* InfinityScrollView::GetHeaderObject() {
  if (!headerCellTemplate) return nullptr;
  // One header is kept and reused; another is made only if it is gone or about to go.
  if (GameObject* existing = header.get(); existing && !existing->destroyPending()) return existing;
  header = headerCellTemplate->Instantiate(gameObject());
  return header.get();
}

void InfinityScrollView::ReturnObject(GameObject& cell) {
  cell.SetActive(false);
  cell.SetParent(&gameObject());
  LoopCellBase* loopCell = cell.GetComponent<LoopCellBase>();
  if (loopCell) loopCell->ReturnCell();
  // Only cells made from the cell template are handed out again: a fixed cell on the stack would show
  // a data row and its own row at once.
  const bool reusable = !loopCell || loopCell->isLoopCell;
  if (!reusable || !IsMadeHere(&cell) || IsPrecedeCell(&cell)) return;
  // A cell returned twice must not be pooled twice, or two rows would be given the same object.
  if (std::none_of(pool.begin(), pool.end(), [&cell](const platform::ObjectRef& r) { return r.get() == &cell; }))
    pool.emplace_back(&cell);
}

void InfinityScrollView::ProvideData(GameObject& cell, int idx) {
  if (LoopCellBase* loopCell = cell.GetComponent<LoopCellBase>()) ProvideData(*loopCell, idx);
}

void InfinityScrollView::ProvideData(LoopCellBase& cell, int idx) {
  // Checked against datas itself and not the scroll rect's total, which can lag behind when rows
  // are changed directly.
  if (idx < 0 || idx >= static_cast<int>(datas.size())) {
    Debug::LogError("InfinityScrollView: no row " + std::to_string(idx) + " of " + std::to_string(datas.size()));
    return;
  }
  cell.OnUpdateScroll(idx, datas[static_cast<size_t>(idx)], iUI);
}

void InfinityScrollView::SetData(std::span<const CellRow> rows) {
  datas.assign(rows.begin(), rows.end());
  if (LoopScrollRect* rect = Bound()) {
    SetTotal();
    rect->RefillCells(0);
  }
}

void InfinityScrollView::SetData(std::span<const CellRow> rows, IGameUI* ui) {
  // Stored before the rows, because the refill may fill cells at once and each of them is passed
  // iUI.
  iUI = ui;
  SetData(rows);
}

void InfinityScrollView::AddData(std::span<const CellRow> rows) {
  // A reply that arrives for a list its page already destroyed changes nothing.
  if (gameObject().destroyPending()) return;
  datas.insert(datas.end(), rows.begin(), rows.end());
  if (LoopScrollRect* rect = Bound()) {
    SetTotal();
    rect->RefreshCells();
  }
}

// The new rows go directly after the first match, whose index is returned. With a match at 2 they
// start at 3 and the result is 2. Without a match nothing changes and the result is -1.
int InfinityScrollView::InsertData(std::span<const CellRow> rows, const RowPredicate& predicate) {
  const int anchor = FindIndex(predicate);
  if (anchor < 0) {
    Debug::LogError(kCannotFindItem);
    return -1;
  }
  datas.insert(datas.begin() + anchor + 1, rows.begin(), rows.end());
  Refresh();
  return anchor;
}

void InfinityScrollView::InsertData(const CellRow& row, int index) {
  InsertData(std::span<const CellRow>(&row, 1), index, false);
}

void InfinityScrollView::InsertData(std::span<const CellRow> rows, int index, bool isFocusLast) {
  // Past the end is no place to insert either.
  if (index < 0 || index > static_cast<int>(datas.size())) {
    Debug::LogError(kCannotFindItem);
    return;
  }
  datas.insert(datas.begin() + index, rows.begin(), rows.end());
  const int count = static_cast<int>(rows.size());
  // Three rows put in at 4 take 4 to 6, so focusing the last gives 4 + 3 - 1 = 6. No rows at index
  // 0 would give -1, which is raised to 0 below.
  const int first = isFocusLast ? index + count - 1 : index;
  if (LoopScrollRect* rect = Bound()) {
    SetTotal();
    rect->RefillCells(std::max(first, 0));
  }
}

void InfinityScrollView::Remove(int index, int) {
  if (index < 0 || index >= static_cast<int>(datas.size())) return;
  datas.erase(datas.begin() + index);
  Refresh();
}

CellRow InfinityScrollView::Remove(const RowPredicate& predicate) {
  const int index = FindIndex(predicate);
  if (index < 0) return nullptr;
  // Takes a share in the row before it is erased, so the caller gets it alive even if the list was
  // its last owner.
  CellRow row = datas[static_cast<size_t>(index)];
  Remove(index);
  return row;
}

int InfinityScrollView::RemoveAll(const RowPredicate& predicate, int) {
  if (!predicate) return 0;
  const auto removed = std::erase_if(datas, predicate);
  Refresh();
  return static_cast<int>(removed);
}

// The rows go even when no scroll rect can be bound; a later bind then starts from an empty list.
void InfinityScrollView::Clear() {
  datas.clear();
  if (LoopScrollRect* rect = Bound()) {
    rect->ClearCells();
    rect->totalCount = 0;
  }
}

void InfinityScrollView::Refresh() {
  if (LoopScrollRect* rect = Bound()) {
    // Pages may change the rows directly; the count must follow them before any cell asks.
    SetTotal();
    rect->RefreshCells();
  }
}

CellRow InfinityScrollView::Find(const RowPredicate& predicate) const {
  const int index = FindIndex(predicate);
  return index < 0 ? nullptr : datas[static_cast<size_t>(index)];
}

int InfinityScrollView::FindIndex(const RowPredicate& predicate) const {
  // Calling an empty std::function throws, so a missing predicate counts as no match. Find,
  // InsertData and the single Remove rely on this too.
  if (!predicate) return -1;
  const auto it = std::find_if(datas.begin(), datas.end(), predicate);
  return it == datas.end() ? -1 : static_cast<int>(it - datas.begin());
}

// The place in objPrecedeCells is the row number the cell will take. Nothing is redrawn here; the
// cell appears when the scroll rect next asks for that row.
void InfinityScrollView::AddPrecedeCell(GameObject* cell) {
  if (!cell || IsPrecedeCell(cell)) return;
  objPrecedeCells.emplace_back(cell);
  precedeCellCount = static_cast<int>(objPrecedeCells.size());
}

bool InfinityScrollView::RemovePrecedeCell(GameObject* cell) {
  if (!cell) return false;
  const auto it = std::find_if(objPrecedeCells.begin(), objPrecedeCells.end(),
                               [cell](const platform::ObjectRef& r) { return r.get() == cell; });
  const bool removed = it != objPrecedeCells.end();
  if (removed) {
    objPrecedeCells.erase(it);
    precedeCellCount = static_cast<int>(objPrecedeCells.size());
  }
  // Hidden even if it was not one of the fixed cells, in which case the result is false. Fixed
  // cells behind a removed one each move up a row.
  cell->SetActive(false);
  return removed;
}

}  // namespace UI
