/*
 * Shows the login details and carries out the account deletion. NetworkSignout sends the request,
 * OnSignout turns the answer into a popup, and closing that popup refreshes the main screens and
 * pops back to the root. Success and refusal take the same way out.
 */
#include "account/state_setting_login_info.h"

#include <memory>

#include "account/ui_page_settings_login_info.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Settings_LoginInfo;

UI_Page_Settings_LoginInfo* StateSettingLoginInfo::stateUI() const {
  return dynamic_cast<UI_Page_Settings_LoginInfo*>(uiOwn());
}

Routine StateSettingLoginInfo::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? iUI->GetUI<UI_Page_Settings_LoginInfo>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateSettingLoginInfo - UI_Page_Settings_LoginInfo is missing!");
    co_return;
  }
  page->InitPage();
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateSettingLoginInfo::NetworkSignout() {
  // The flag is never lowered again, so one instance of this screen sends at most one sign-out.
  if (!iUser || signingOut_) return;
  signingOut_ = true;
  iUser->Signout(platform::BindToOwner<int, const std::string&>(
      Ref(), [this](int err, const std::string& msg) { OnSignout(err, msg); }));
}

void StateSettingLoginInfo::OnSignout(int err, const std::string& msg) {
  // The device is signed out whatever the answer; a refusal says why in the server's words.
  const std::string told = err == 0      ? TxtMgr::Get("Alert_Delete_Account_Success")
                           : msg.empty() ? TxtMgr::Get("Error_Default", err)
                                         : msg;
  auto* popup = iUI ? iUI->OpenPopupOnlyTitleNormal(told) : nullptr;
  auto toRoot = [weak = weak_from_this()](UI::ePopupResult) {
    auto self = weak.lock();
    if (!self || !self->Game()) return;
    auto* states = dynamic_cast<IGameState*>(self->Game());
    if (!states) return;
    // The refresh messages go out before the pop begins.
    for (eRefreshType type : {eRefreshType::Main, eRefreshType::Home_JoinState, eRefreshType::Workroom})
      states->SendMessage(RefreshMessage(type), false);
    states->PopAllStateAsync(std::make_shared<LoadStateParam>(5), [weak = std::weak_ptr(self)]() -> Routine {
      if (auto s = weak.lock()) return s->OnOutState();
      return Routine();
    });
  };
  // Without a popup there is no tap to wait for, so the return to the root starts at once.
  if (popup)
    popup->onResult = toRoot;
  else
    toRoot(UI::ePopupResult::Confirm);
}

}  // namespace GameState
