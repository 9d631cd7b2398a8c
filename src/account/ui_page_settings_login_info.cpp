/*
 * Shows the sign-in rows and leads the user through deleting the account. InitPage needs iGameUI
 * to be set already, because it fetches the world user for the nickname check and routes row taps
 * to OnClickMenuElements. The delete row opens a popup whose result comes back to
 * OnClickDeleteAccountPopupButton: a matching nickname makes the current state call
 * NetworkSignout, other text brings the popup up again with an alert.
 */
#include "account/ui_page_settings_login_info.h"

#include "account/state_setting_login_info.h"
#include "account/ui_contents_setting_menus.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_delete_id.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 150;

}  // namespace

GameState::StateSettingLoginInfo* UI_Page_Settings_LoginInfo::CurrentLoginInfo() const {
  // Null when there is no game state or the current one is of another type, so callers test the
  // result before use.
  return iGameState ? dynamic_cast<GameState::StateSettingLoginInfo*>(iGameState->CurrentState()) : nullptr;
}

namespace {}  // namespace

void UI_Page_Settings_LoginInfo::InitPage() {
  if (topUI) {
    topUI->SetType(UI_Contents_MainMenuBar::eType::Type_Search).SetTitle(TxtMgr::Get("Setting_LoginInfo"));
    topUI->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (auto* state = CurrentLoginInfo()) state->PopState();
    });
  }
  iWorldUser = iGameUI ? iGameUI->GetWorld<IWorldUser>() : nullptr;
  if (loginInfo)
    loginInfo->InitContents(iGameUI, platform::BindToOwner<eSettingMenus>(
                                         Ref(), [this](eSettingMenus menu) { OnClickMenuElements(menu); }));
}

void UI_Page_Settings_LoginInfo::OnClickMenuElements(eSettingMenus menu) {
  // The page also has Platform and Nickname rows, but a tap on them ends here without effect.
  if (menu == eSettingMenus::DeleteAccount) ShowDeletePopup();
}

void UI_Page_Settings_LoginInfo::ShowDeletePopup() {
  auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Common_deleteID>() : nullptr;
  if (!popup) return;
  popup->Set(TxtMgr::Get("Del_Account_Title"), TxtMgr::Get("Del_Account_Desc"), ePopupBtnType::YesOrNo);
  popup->SetButtonText(TxtMgr::Get("Btn_Del_Account"), TxtMgr::Get("World_Owner_Transfer_N"));
  // The same handler serves every try while the popup lives.
  popup->resetOnResult = false;
  // The popup pointer travels with the handler because the typed text is read from it when the
  // result arrives.
  popup->onResult = platform::BindToOwner<ePopupResult>(
      Ref(), [this, popup](ePopupResult result) { OnClickDeleteAccountPopupButton(popup, result); });
}

void UI_Page_Settings_LoginInfo::OnClickDeleteAccountPopupButton(UI_Popup_Common_deleteID* popup, ePopupResult result) {
  // Only No ends the dialogue here; every other result goes on to the nickname check.
  if (result == ePopupResult::No || !popup) return;
  const std::string typed = popup->GetInputValue();
  // Without a world user no text can match, so the try takes the failure path below.
  if (iWorldUser && iWorldUser->IsMyNickName(typed)) {
    if (auto* state = CurrentLoginInfo()) state->NetworkSignout();
    return;
  }
  // Shown again, it comes back empty with its handler kept.
  if (iGameUI) {
    iGameUI->ShowUI<UI_Popup_Common_deleteID>();
    iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Delete_Account_Fail"));
  }
}

std::unique_ptr<platform::GameObject> UI_Page_Settings_LoginInfo::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_Settings_LoginInfo>();
  page->topUI = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  page->loginInfo = UI_Contents_SettingMenus::BuildBody(root.get(), kTopBarHeight, page->scrollRect);
  for (eSettingMenus menu : {eSettingMenus::Platform, eSettingMenus::Nickname, eSettingMenus::DeleteAccount})
    page->loginInfo->AddRow(menu);
  return root;
}

}  // namespace UI
