/*
 * Builds the page as a root with the form panel and the top bar beneath it, then passes the UI
 * host to the panel and the title and back action to the bar.
 */
#include "writing/editor/legacy/ui_page_writing_new_book.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "platform/scene/widgets.h"
#include "writing/editor/legacy/ui_contents_writing_newbook.h"

namespace UI {

using platform::GameObject;

void UI_Page_Writing_NewBook::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (uiContents) uiContents->InitAfterCreation(ui);
}

UI_Page_Writing_NewBook* UI_Page_Writing_NewBook::Init(const std::string& title, std::function<void()> onBack) {
  // Without a bar both the title and onBack are dropped; the page is returned either way for
  // chaining.
  if (uiBar) {
    uiBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search).SetTitle(title);
    uiBar->onClickBack = std::move(onBack);
  }
  return this;
}

std::unique_ptr<GameObject> UI_Page_Writing_NewBook::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Writing_NewBook>();
  // The root owns the adopted panel; the page keeps a plain pointer to it.
  page->uiContents =
      root->Adopt(UI_Contents_Writing_NewBook::BuildTemplate())->GetComponent<UI_Contents_Writing_NewBook>();
  page->uiBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "UiBar");
  return root;
}

}  // namespace UI
