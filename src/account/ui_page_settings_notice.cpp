/*
 * Shows the loaded notices as a list and can bring one of them into view and open it. InitPage
 * sets up the bar and gives the notices to the content component; Focus works on those notices
 * through a routine spread over frames, so it belongs after InitPage.
 */
#include "account/ui_page_settings_notice.h"

#include "account/abstract_setting_state.h"
#include "account/ui_contents_setting_notice.h"
#include "account/ui_contents_unit_notice_element.h"
#include "account/ui_contents_unit_notice_element_top.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"

namespace UI {

void UI_Page_Settings_Notice::Awake() {
  Base::Awake();
  if (topUI) topUI->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
}

void UI_Page_Settings_Notice::InitPage(const std::vector<InquiryStructure>& datas, IGameUI* ui) {
  if (topUI) {
    topUI->SetType(UI_Contents_MainMenuBar::eType::Type_Search).SetTitle(TxtMgr::Get("Setting_Notices"));
    topUI->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      // Resolved at the tap, so it is the state current at that moment that gets popped; any state
      // that is not an AbstractSettingState is left alone.
      if (auto* state =
              iGameState ? dynamic_cast<GameState::AbstractSettingState*>(iGameState->CurrentState()) : nullptr)
        state->PopState();
    });
  }
  if (loginInfo) loginInfo->InitContents(datas, ui);
}

void UI_Page_Settings_Notice::Focus(int notice_key) {
  // A key of 0 or below names no notice, and no routine is started for it.
  if (notice_key > 0) StartRoutine(FocusImpl(notice_key));
}

platform::Routine UI_Page_Settings_Notice::FocusImpl(int notice_key) {
  // FocusItem waits for the next frame and ForceOpen for one more, so the opening acts on a list
  // that has already been told to move to the notice.
  co_await platform::NextFrame();
  if (loginInfo) loginInfo->FocusItem(notice_key);
  co_await platform::NextFrame();
  if (loginInfo) loginInfo->ForceOpen(notice_key);
}

void UI_Page_Settings_Notice::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

std::unique_ptr<platform::GameObject> UI_Page_Settings_Notice::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_Settings_Notice>();
  page->topUI = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  const ListPage::List list =
      ListPage::BuildList(*root, {.listName = "Scroll",
                                  .dragSurface = true,
                                  .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_NoticeElement>()});
  page->scrollView = list.view;
  // Gives the list a second cell type for its header, beside the ordinary notice cell set above.
  list.view->headerCellTemplate = ListPage::CellTemplate<UI_ContentsUnit_NoticeElement_Top>();
  page->loginInfo = list.view->gameObject().AddComponent<UI_Contents_Setting_Notice>();
  page->loginInfo->scroll = list.view;
  return root;
}

}  // namespace UI
