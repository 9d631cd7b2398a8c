/*
 * Shows one of the reader's own books in a list row and reports taps that open or edit it.
 * OnUpdateScroll copies the key, name and cover address into the cell, and the two button handlers
 * wired in Awake work from those copies, not from the row. A key of 0 stands for no book yet and
 * silences both buttons.
 */
#include "kit/reading/ui_contents_unit_my_novel.h"

#include <string>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "kit/reading/my_info_cell_data.h"
#include "platform/log/debug.h"
#include "services/world/globals.h"

namespace UI {

using platform::GameObject;

void UI_ContentsUnit_My_Novel::Awake() {
  LoopCellBase::Awake();
  if (objDeleted) objDeleted->SetActive(false);
  if (imgThumbnail) imgThumbnail->color = Common::Globals::IMG_LOADING_COLOR;
  if (btnNovelView)
    btnNovelView->onClick().Subscribe(lifetime(), [this] {
      if (bookKey_ == 0) return;
      // Calls a copy of the callback, so the owner may replace or clear onClickNovelView from
      // inside the call without destroying the function that is running.
      if (auto view = onClickNovelView) view(bookKey_);
    });
  if (btnModify)
    btnModify->onClick().Subscribe(lifetime(), [this] {
      if (bookKey_ == 0) return;
      // Copies: the owner may refill this row from inside the call.
      const std::string name = bookName_;
      const std::string cover = bookCoverUrl_;
      if (auto modify = onClickModify) modify(bookKey_, name, cover);
    });
}

void UI_ContentsUnit_My_Novel::OnDestroy() {
  cover_.Return(imgThumbnail);
  LoopCellBase::OnDestroy();
}

void UI_ContentsUnit_My_Novel::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  cover_.SetStorage(ui ? ui->GetWorld<IWorldStorage>() : nullptr);
}

void UI_ContentsUnit_My_Novel::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  auto row = std::dynamic_pointer_cast<MyInfoCellData>(data);
  // The return comes before any book field is touched, so the cell goes on showing and reporting
  // its previous book; only index has moved on.
  if (!row || !row->bookData) {
    Debug::LogErrorFormat("Invalid data:{0}", idx);
    return;
  }
  const BookStructure& book = *row->bookData;
  bookKey_ = book.book_key;
  bookName_ = book.book_nm;
  bookCoverUrl_ = book.illust_img_url;
  cover_.Load(imgThumbnail, bookCoverUrl_, Ref(), kCoverMaxSize);
  if (textWorld) textWorld->text = book.title;
  if (textBook) textBook->text = book.book_nm;
  // Set on every fill, so a reused cell loses the mark when its next book has another status.
  if (objDeleted) objDeleted->SetActive(book.book_status == 3);
}

std::unique_ptr<GameObject> UI_ContentsUnit_My_Novel::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, kHeight};
  auto* view = root->AddComponent<UI_ContentsUnit_My_Novel>();
  GameObject* button = parts::Place("BtnNovelView", root.get(), {}, {kWidth, kHeight});
  button->AddComponent<platform::Image>();
  view->btnNovelView = button->AddComponent<platform::Button>();
  view->imgThumbnail = parts::Place("ImgThumbnail", root.get(), {-kWidth / 2 + 90, 0}, {140, kHeight - 20})
                           ->AddComponent<platform::RawImage>();
  view->textWorld = parts::Label("TextWorld", root.get(), {0, 30});
  view->textBook = parts::Label("TextBook", root.get(), {0, -30});
  // Centred at 430 and 100 wide, it spans 380 to 480 within the row-wide view button. It is added
  // later, so it lies on top and gets the taps there.
  GameObject* modify = parts::Place("BtnModify", root.get(), {kWidth / 2 - 70, 0}, {100, 100});
  modify->AddComponent<platform::Image>();
  view->btnModify = modify->AddComponent<platform::Button>();
  // Has the cover's position and size, so it covers exactly the picture. It is built active, and
  // Awake hides it.
  view->objDeleted = parts::Place("ObjDeleted", root.get(), {-kWidth / 2 + 90, 0}, {140, kHeight - 20});
  return root;
}

}  // namespace UI
