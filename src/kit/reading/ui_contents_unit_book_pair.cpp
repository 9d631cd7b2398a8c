#include "kit/reading/ui_contents_unit_book_pair.h"

#include <string>

#include "app/views/template_parts.h"
#include "kit/reading/my_info_cell_data.h"

namespace UI {

using platform::GameObject;

namespace {
constexpr float kSlotWidth = UI_ContentsUnit_Book_Pair::kWidth / 2;

UI_ContentsUnit_Book_Pair::sBookSlot BuildSlot(const char* name, GameObject* parent, float x) {
  UI_ContentsUnit_Book_Pair::sBookSlot slot;
  slot.objRoot = parts::Place(name, parent, {x, 0}, {kSlotWidth, UI_ContentsUnit_Book_Pair::kHeight});
  GameObject* button = parts::Place("BtnBook", slot.objRoot, {}, {kSlotWidth, UI_ContentsUnit_Book_Pair::kHeight});
  button->AddComponent<platform::Image>();
  slot.btnBook = button->AddComponent<platform::Button>();
  slot.txtTitle = parts::Label("TxtTitle", slot.objRoot, {0, -140});
  slot.txtWriter = parts::Label("TxtWriter", slot.objRoot, {0, -180});
  return slot;
}
}  // namespace

void UI_ContentsUnit_Book_Pair::Awake() {
  LoopCellBase::Awake();
  if (book1.btnBook) book1.btnBook->onClick().Subscribe(lifetime(), [this] { OnClick(data1_); });
  if (book2.btnBook) book2.btnBook->onClick().Subscribe(lifetime(), [this] { OnClick(data2_); });
}

void UI_ContentsUnit_Book_Pair::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  auto row = std::dynamic_pointer_cast<MyInfoCellData>(data);
  const bool hasPair = row && row->bookPairData;
  data1_ = hasPair ? row->bookPairData->data1 : std::nullopt;
  data2_ = hasPair ? row->bookPairData->data2 : std::nullopt;
  Show(book1, data1_);
  Show(book2, data2_);
}

void UI_ContentsUnit_Book_Pair::ReturnCell() {
  data1_.reset();
  data2_.reset();
}

void UI_ContentsUnit_Book_Pair::Show(sBookSlot& slot, const std::optional<BookStructure>& book) {
  if (slot.objRoot) slot.objRoot->SetActive(book.has_value());
  if (!book) return;
  if (slot.txtTitle) slot.txtTitle->text = book->book_nm;
  if (slot.txtWriter) slot.txtWriter->text = book->nick_nm;
}

void UI_ContentsUnit_Book_Pair::OnClick(const std::optional<BookStructure>& book) {
  if (book && onClickBook) onClickBook(*book);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Book_Pair::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, kHeight};
  auto* view = root->AddComponent<UI_ContentsUnit_Book_Pair>();
  view->book1 = BuildSlot("Book1", root.get(), -kSlotWidth / 2);
  view->book2 = BuildSlot("Book2", root.get(), kSlotWidth / 2);
  return root;
}

}  // namespace UI
