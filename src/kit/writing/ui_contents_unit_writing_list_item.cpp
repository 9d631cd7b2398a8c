/*
 * Adapts the book tile to a looping list's cell. The list hands rows to OnUpdateScroll, which
 * shows the tile for a book row and hides it for another kind, and takes the cell back through
 * ReturnCell. Both the hidden and the returned cell give up their cover, so covers stay only with
 * tiles showing a book.
 */
#include "kit/writing/ui_contents_unit_writing_list_item.h"

#include <string>
#include <utility>

#include "kit/writing/ui_contents_unit_writing_addnew.h"
#include "kit/writing/ui_contents_unit_writing_list.h"

namespace UI {

using platform::GameObject;

void UI_ContentsUnit_Writing_List_Item::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  // The tile is a nested view, so the call is passed on; it picks up its image storage there.
  if (list) list->InitAfterCreation(ui);
}

void UI_ContentsUnit_Writing_List_Item::OnUpdateScroll(int idx, const CellRow& row, IGameUI*) {
  if (!row) return;
  // A row of another type casts to null and is then handled as no book, with the tile hidden.
  data_ = std::dynamic_pointer_cast<BookScrollData>(row);
  index = idx;
  const bool isBook = data_ && data_->type == BookScrollData::kTypeBook;
  if (!list) return;
  list->gameObject().SetActive(isBook);
  if (isBook)
    list->SetItem(data_);
  else
    list->ClearCover();
}

void UI_ContentsUnit_Writing_List_Item::ReturnCell() {
  if (list) list->ClearCover();
}

void UI_ContentsUnit_Writing_List_Item::SetOnClick(std::function<void(const std::shared_ptr<BookScrollData>&)> onClick,
                                                   IGameUI*) {
  if (list) list->SetOnClick(std::move(onClick));
}

std::unique_ptr<GameObject> UI_ContentsUnit_Writing_List_Item::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = UI_ContentsUnit_Writing_List::kSize;
  auto* cell = root->AddComponent<UI_ContentsUnit_Writing_List_Item>();
  std::unique_ptr<GameObject> addNew = UI_ContentsUnit_Writing_Addnew::BuildTemplate();
  addNew->SetName("AddNew");
  // The book pick list holds book rows only: the add-new tile waits hidden.
  addNew->SetActive(false);
  // The root takes ownership of the adopted child, and the cell keeps only a plain pointer that is
  // good as long as the child lives.
  cell->addNew = root->Adopt(std::move(addNew))->GetComponent<UI_ContentsUnit_Writing_Addnew>();
  std::unique_ptr<GameObject> book = UI_ContentsUnit_Writing_List::BuildTemplate();
  book->SetName("List");
  cell->list = root->Adopt(std::move(book))->GetComponent<UI_ContentsUnit_Writing_List>();
  return root;
}

}  // namespace UI
