/*
 * Feeds a recycling scroll rect with cells made from one template and takes back those that leave
 * the view. Start binds this object as the rect's source and fills it from the first cell; from
 * then on the rect asks for cells, has them numbered and returns them. Returned cells wait
 * inactive in the pool and are handed out again before a new one is made.
 */
#include "app/lists/sg_infinity_scroll.h"

#include <algorithm>

#include "app/lists/loop_cell_base.h"
#include "platform/log/debug.h"

namespace SG {

using platform::GameObject;
using platform::LoopScrollRect;

void InfinityScroll::Start() {
  LoopScrollRect* rect = Bind();
  if (!rect) return;
  rect->totalCount = std::max(totalCount, 0);
  rect->RefillCells(0);
}

LoopScrollRect* InfinityScroll::Bind() {
  scrollRect_ = gameObject().GetComponent<LoopScrollRect>();
  if (!scrollRect_) {
    Debug::LogError("SG.InfinityScroll: no recycling scroll rect on " + gameObject().name());
    return nullptr;
  }
  scrollRect_->SetSources(Ref(), this, this);
  scrollRect_->hasHeader = headerCellTemplate != nullptr;
  return scrollRect_;
}

GameObject* InfinityScroll::GetObject(int) {
  while (!pool.empty()) {
    GameObject* go = pool.back().get();
    pool.pop_back();
    // A waiting cell may have been destroyed meanwhile, or be marked for it; such entries are
    // dropped and the next is tried.
    if (!go || go->destroyPending()) continue;
    go->SetActive(true);
    return go;
  }
  return cellTemplate ? cellTemplate->Instantiate(gameObject()) : nullptr;
}

GameObject* InfinityScroll::GetHeaderObject() {
  if (!headerCellTemplate) return nullptr;
  if (GameObject* existing = header.get(); existing && !existing->destroyPending()) return existing;
  header = headerCellTemplate->Instantiate(gameObject());
  return header.get();
}

void InfinityScroll::ReturnObject(GameObject& cell) {
  cell.SetActive(false);
  cell.SetParent(&gameObject());
  // A cell returned twice must be listed once, or two rows would be given the same object.
  if (std::none_of(pool.begin(), pool.end(), [&cell](const platform::ObjectRef& r) { return r.get() == &cell; }))
    pool.emplace_back(&cell);
}

void InfinityScroll::ProvideData(GameObject& cell, int idx) {
  if (LoopCellBase* loopCell = cell.GetComponent<LoopCellBase>()) loopCell->OnUpdateScroll(idx, nullptr, nullptr);
}

void InfinityScroll::AddItemRefresh(int addItemCount, int focusItemIndex) {
  LoopScrollRect* rect = scrollRect_ ? scrollRect_ : Bind();
  if (!rect) return;
  // The order matters: clearing hands the live cells back to the pool, so that ResetScroll
  // destroys them together with those already waiting.
  rect->ClearCells();
  ResetScroll();
  rect->currentTopSnapIndex = 0;
  rect = Bind();
  if (!rect) return;
  // A count the template never set counts as no cells.
  totalCount = std::max(totalCount, 0) + addItemCount;
  rect->totalCount = std::max(totalCount, 0);
  rect->RefillCells(0);
  // With 25 cells, a focus of 100 becomes 25, one past the last index, and the list stops at its
  // end.
  rect->ScrollToCell(std::clamp(focusItemIndex, 0, std::max(totalCount, 0)), kFocusSpeed);
}

void InfinityScroll::ResetScroll() {
  for (const auto& cell : pool) GameObject::Destroy(cell.get());
  pool.clear();
  GameObject::Destroy(header.get());
  header = {};
}

}  // namespace SG
