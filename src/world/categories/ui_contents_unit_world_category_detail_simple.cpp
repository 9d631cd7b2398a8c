/*
 * Holds the row that a list hands to a page cell and makes sure the cell's rented picture is given
 * back. Returning the cell, disposing it and destroying it all end in Clear, which returns
 * poolUnit.
 */
#include "world/categories/ui_contents_unit_world_category_detail_simple.h"

namespace UI {

void UI_ContentsUnit_World_CategoryDetail_Simple::OnUpdateScroll(int, const CellRow& data, IGameUI*) {
  // A null row or a row of another kind casts to null, so the cell forgets its former page and
  // doesn't keep stale data.
  scrollData = std::dynamic_pointer_cast<WorldCategoryDetailSimpleScrollData>(data);
}

void UI_ContentsUnit_World_CategoryDetail_Simple::SetButton() { isButtonSet_ = true; }

void UI_ContentsUnit_World_CategoryDetail_Simple::Clear() { poolUnit.Return(); }

void UI_ContentsUnit_World_CategoryDetail_Simple::Dispose(bool disposing) {
  // Destruction also calls Dispose, so the flag keeps an earlier explicit Dispose from running the
  // base cleanup twice.
  if (disposed_) return;
  disposed_ = true;
  if (disposing) Clear();
  LoopCellBase::Dispose(disposing);
}

void UI_ContentsUnit_World_CategoryDetail_Simple::OnDestroy() { Dispose(true); }

void UI_ContentsUnit_World_CategoryDetail_Simple::OnClickDetail() {}

void UI_ContentsUnit_World_CategoryDetail_Simple::OnClickAdd() {}

platform::Routine UI_ContentsUnit_World_CategoryDetail_Simple::OpenPage(
    std::shared_ptr<WorldCategoryDetailSimpleScrollData>) {
  co_return;
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_CategoryDetail_Simple::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_ContentsUnit_World_CategoryDetail_Simple>();
  return root;
}

}  // namespace UI
