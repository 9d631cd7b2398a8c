/*
 * Shows the questions handed to InitPage as cells of a scrolling list. BuildTemplate creates the
 * bar, the list and the content component on the list's own object; InitPage then sets the title
 * and the back tap and passes the entries on to that component.
 */
#include "account/ui_page_settings_faq.h"

#include "account/abstract_setting_state.h"
#include "account/ui_contents_setting_faq.h"
#include "account/ui_contents_unit_faq_element.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "content/texts/txt_mgr.h"

namespace UI {

void UI_Page_Settings_FAQ::Awake() {
  Base::Awake();
  if (topUI) topUI->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
}

void UI_Page_Settings_FAQ::InitPage(const std::vector<FaqStructure>& datas, IGameUI*) {
  if (topUI) {
    topUI->SetType(UI_Contents_MainMenuBar::eType::Type_Search).SetTitle(TxtMgr::Get("Setting_FAQ"));
    topUI->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      // The state is looked up at the tap, not when the page is set up. With no game state, or one
      // that is not an AbstractSettingState, the tap does nothing.
      if (auto* state =
              iGameState ? dynamic_cast<GameState::AbstractSettingState*>(iGameState->CurrentState()) : nullptr)
        state->PopState();
    });
  }
  if (loginInfo) loginInfo->InitContents(datas);
}

void UI_Page_Settings_FAQ::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

std::unique_ptr<platform::GameObject> UI_Page_Settings_FAQ::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_Settings_FAQ>();
  page->topUI = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  const ListPage::List list =
      ListPage::BuildList(*root, {.listName = "Scroll",
                                  .dragSurface = true,
                                  .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_FaqElement>()});
  page->scrollView = list.view;
  page->loginInfo = list.view->gameObject().AddComponent<UI_Contents_Setting_FAQ>();
  // Page and content component share this one list, so the pointer has to be set before InitPage
  // hands over entries.
  page->loginInfo->scroll = list.view;
  return root;
}

}  // namespace UI
