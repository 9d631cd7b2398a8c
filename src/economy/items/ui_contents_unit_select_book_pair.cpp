/*
 * Shows up to two books in one list row and passes a tap on either to the row's owner.
 * BuildTemplate makes the two halves, Awake wires their buttons, and OnUpdateScroll puts a row's
 * books into them.
 */
#include "economy/items/ui_contents_unit_select_book_pair.h"

#include <string>

#include "app/views/template_parts.h"
#include "platform/log/debug.h"
#include "platform/scene/layout_element.h"
#include "platform/text/format.h"

namespace UI {

void UI_ContentsUnit_Select_Book_Pair::Awake() {
  LoopCellBase::Awake();
  for (size_t i = 0; i < halves.size(); ++i) {
    if (!halves[i].btn) continue;
    // The handler holds the half's index, not a book, because OnUpdateScroll replaces the book
    // when the cell is given another row. A half without a book ignores the tap.
    halves[i].btn->onClick().Subscribe(lifetime(), [this, i] {
      if (halves[i].book && onClick) onClick(*halves[i].book);
    });
  }
}

void UI_ContentsUnit_Select_Book_Pair::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  auto* row = dynamic_cast<SelectBookPairCellData*>(data.get());
  if (!row) {
    Debug::LogError(platform::text::Format("invalid data~! - [{0}]", {idx}));
    return;
  }
  for (auto [half, book] : {std::pair{&halves[0], &row->book1}, std::pair{&halves[1], &row->book2}}) {
    // Copied even when empty, so a half left blank by an odd last row drops the book of the row
    // shown before.
    half->book = *book;
    if (half->obj) half->obj->SetActive(book->has_value());
    if (*book && half->textName) half->textName->text = (*book)->book_nm;
  }
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Select_Book_Pair::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kRowHeight};
  root->AddComponent<platform::LayoutElement>()->preferredHeight = kRowHeight;
  auto* view = root->AddComponent<UI_ContentsUnit_Select_Book_Pair>();
  const char* names[] = {"Left", "Right"};
  for (size_t i = 0; i < view->halves.size(); ++i) {
    Half& half = view->halves[i];
    half.obj = parts::Place(names[i], root.get(), {i == 0 ? -240.f : 240.f, 0}, {440, 180});
    half.obj->AddComponent<platform::Image>();
    half.btn = half.obj->AddComponent<platform::Button>();
    half.textName = parts::Label("TextName", half.obj);
  }
  return root;
}

}  // namespace UI
