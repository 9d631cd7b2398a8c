#include "kit/reading/ui_contents_unit_my_novel.h"

#include <string>

#include "app/views/template_parts.h"
#include "kit/reading/my_info_cell_data.h"

namespace UI {

using platform::GameObject;

void UI_ContentsUnit_My_Novel::Awake() {
  LoopCellBase::Awake();
  if (btnNovelView)
    btnNovelView->onClick().Subscribe(lifetime(), [this] {
      if (bookKey_ != 0 && onClickNovelView) onClickNovelView(bookKey_);
    });
}

void UI_ContentsUnit_My_Novel::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  auto row = std::dynamic_pointer_cast<MyInfoCellData>(data);
  const BookStructure* book = row && row->bookData ? &*row->bookData : nullptr;
  bookKey_ = book ? book->book_key : 0;
  if (txtTitle) txtTitle->text = book ? book->book_nm : std::string();
  if (txtWriter) txtWriter->text = book ? book->nick_nm : std::string();
}

std::unique_ptr<GameObject> UI_ContentsUnit_My_Novel::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, kHeight};
  auto* view = root->AddComponent<UI_ContentsUnit_My_Novel>();
  GameObject* button = parts::Place("BtnNovelView", root.get(), {}, {kWidth, kHeight});
  button->AddComponent<platform::Image>();
  view->btnNovelView = button->AddComponent<platform::Button>();
  view->txtTitle = parts::Label("TxtTitle", root.get(), {0, 30});
  view->txtWriter = parts::Label("TxtWriter", root.get(), {0, -30});
  return root;
}

}  // namespace UI
