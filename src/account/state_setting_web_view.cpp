/*
 * Shows a titled web page from the address and title in the state parameter. OnLoad keeps both,
 * places the page first or last among its siblings and starts the slide without waiting for it.
 * The bar and the address are set only in OnChangedState, once the screen change is done, so
 * OnLoad must have run first.
 */
#include "account/state_setting_web_view.h"

#include "account/ui_page_setting_condition.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/e_web_command.h"

namespace GameState {

platform::Routine StateSettingWebView::OnLoad(IGame& game) {
  Set(game);
  if (auto* param = dynamic_cast<SettingWebviewStateParam*>(StateParam.get())) {
    url_ = param->url;
    pageTitle_ = param->pageTitle;
  }
  auto* page = iUI->GetUI<UI::UI_Page_Setting_Condition>();
  SetUiOwn(page);
  if (!page) co_return;
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else
    page->gameObject().SetAsLastSibling();
  page->Show();
  // The slide runs on the page's own runner, so it ends with the page; the load does not wait for it.
  page->StartRoutine(page->Play_TP(UI::ETweenDirection::Right_Left, kEntryTweenSeconds, false));
}

void StateSettingWebView::SetOwnUI() { SetUiOwn(uiOwn()); }

void StateSettingWebView::OnChangedState() {
  AbstractGameState::OnChangedState();
  auto* page = dynamic_cast<UI::UI_Page_Setting_Condition*>(uiOwn());
  if (!page) return;
  if (page->uiBar) {
    page->uiBar->SetType(UI::UI_Contents_MainMenuBar::eType::Type_Search).SetTitle(pageTitle_);
    std::weak_ptr<AbstractGameState> weak = weak_from_this();
    // The page keeps this callback, so it holds the screen weakly and does nothing once the screen
    // is gone.
    page->uiBar->onClickBack = [weak] {
      if (auto self = weak.lock()) self->Back();
    };
  }
  page->LoadUrl(EWebCommand::Setting, url_, {}, {});
}

void StateSettingWebView::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
