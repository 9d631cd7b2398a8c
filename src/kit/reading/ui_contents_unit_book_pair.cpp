#include "kit/reading/ui_contents_unit_book_pair.h"

#include <string>

#include "app/host/i_game.h"
#include "kit/reading/my_info_cell_data.h"
#include "platform/log/debug.h"

namespace UI {

using platform::GameObject;

namespace {
constexpr float kSlotWidth = UI_ContentsUnit_Book_Pair::kWidth / 2;
}  // namespace

void UI_ContentsUnit_Book_Pair::Awake() {
  LoopCellBase::Awake();
  if (bookLeft && bookLeft->BtnMain())
    bookLeft->BtnMain()->onClick().Subscribe(lifetime(), [this] { OnClick(dataLeft_); });
  if (bookRight && bookRight->BtnMain())
    bookRight->BtnMain()->onClick().Subscribe(lifetime(), [this] { OnClick(dataRight_); });
}

void UI_ContentsUnit_Book_Pair::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (bookLeft) bookLeft->Initialize(ui);
  if (bookRight) bookRight->Initialize(ui);
}

void UI_ContentsUnit_Book_Pair::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  // Lists that do not introduce their cells still hand the UI service with every row.
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  const BookPairCellData* pair = dynamic_cast<const BookPairCellData*>(data.get());
  if (!pair) {
    auto row = std::dynamic_pointer_cast<MyInfoCellData>(data);
    if (row && row->bookPairData) pair = &*row->bookPairData;
  }
  if (!pair) {
    Debug::LogErrorFormat("UI_ContentsUnit_Book_Pair - invalid data:{0}", idx);
    return;
  }
  dataLeft_ = pair->data1;
  if (bookLeft) {
    // A placeholder of fixed leading cells shows no book.
    bookLeft->gameObject().SetActive(dataLeft_.has_value());
    if (dataLeft_) bookLeft->SetData(*dataLeft_);
  }
  dataRight_ = pair->data2;
  if (bookRight) {
    bookRight->gameObject().SetActive(dataRight_.has_value());
    if (dataRight_) bookRight->SetData(*dataRight_);
  }
}

void UI_ContentsUnit_Book_Pair::ReturnCell() {
  LoopCellBase::ReturnCell();
  if (bookLeft) bookLeft->ResetUnit();
  if (bookRight) bookRight->ResetUnit();
  dataLeft_.reset();
  dataRight_.reset();
}

void UI_ContentsUnit_Book_Pair::OnClick(const std::optional<BookStructure>& book) {
  if (!book) return;
  const bool isAdult = book->adult_type > 0;
  // Without the game no one can be asked, so only a book for everyone passes.
  if (iGame ? !iGame->IsAllowAdultContents(isAdult, book->nick_nm) : isAdult) return;
  // A copy: the owner may refill this cell from inside the call.
  BookStructure tapped = *book;
  if (auto click = onClickBook) click(tapped);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Book_Pair::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, kHeight};
  auto* view = root->AddComponent<UI_ContentsUnit_Book_Pair>();
  view->bookLeft = UI_ContentsUnit_Book_Vertical::BuildUnder(root.get(), "Book1", -kSlotWidth / 2, kSlotWidth, kHeight);
  view->bookRight = UI_ContentsUnit_Book_Vertical::BuildUnder(root.get(), "Book2", kSlotWidth / 2, kSlotWidth, kHeight);
  return root;
}

}  // namespace UI
