/*
 * Runs the settings screen: loading, refreshing after other screens change something, and logging
 * out. OnLoad wires the page's callbacks and checks for an event before showing it.
 * OnReceiveMessage only notes that a refresh is due, and OnResume carries it out. Logging out goes
 * from a yes/no popup through the user's Logout to OnLogOut, which reports the result and, on
 * success, unwinds the state stack; loggingOut_ blocks a second attempt meanwhile.
 */
#include "account/state_setting.h"

#include <memory>
#include <string>

#include "account/ui_page_settings.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Settings;

UI_Page_Settings* StateSetting::stateUI() const { return dynamic_cast<UI_Page_Settings*>(uiOwn()); }

Routine StateSetting::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? iUI->GetUI<UI_Page_Settings>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateSetting - UI_Page_Settings is missing!");
    co_return;
  }
  page->onLogOut = platform::BindToOwner<>(Ref(), [this] { LogOut(); });
  page->InitPage(platform::BindToOwner<>(Ref(), [this] { OnClickBack(); }));
  int eventState = 0;
  if (iUser && iUser->HasToken()) {
    // The page may be destroyed during the await below, so this reference is checked before the
    // raw pointer is used again.
    platform::ObjectRef pageObject(&page->gameObject());
    // The check's code is the event's state; a failed check shows no banner.
    const auto answer = co_await HttpConnector::Instance().Await(&HomeRequests::ReqEventCheck);
    if (!pageObject) co_return;
    if (answer.ok()) eventState = answer.reply->result.err;
  }
  // The value is 0 when there is no token or the check failed.
  page->SetEventData(eventState);
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateSetting::OnReceiveMessage(const AbstractStateMessage& message) {
  const auto* refresh = dynamic_cast<const RefreshMessage*>(&message);
  if (!refresh) return;
  refreshType = refresh->target;
  if (refreshType == eRefreshType::WriterRegist || refreshType == eRefreshType::SettingLogin) needRefresh = true;
}

Routine StateSetting::OnResume() {
  co_await platform::NextFrame();
  UI_Page_Settings* page = stateUI();
  if (!page) co_return;
  if (needRefresh) {
    // Cleared before the page is called, so one message causes one refresh and later resumes only
    // show the page.
    needRefresh = false;
    if (refreshType == eRefreshType::WriterRegist)
      page->OpenCompleteWriterReg();
    else if (refreshType == eRefreshType::SettingLogin)
      page->Refresh();
  }
  page->Show();
}

void StateSetting::OnClickBack() { Back(); }

void StateSetting::LogOut() {
  if (!iUI || loggingOut_) return;
  iUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Alert_Logout"), TxtMgr::Get("Popup_yes"), TxtMgr::Get("Popup_no"),
                                 platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult r) {
                                   // The flag is tested again because the answer comes later than
                                   // the tap, when another popup may already have started a
                                   // logout.
                                   if (r != UI::ePopupResult::Yes || !iUser || loggingOut_) return;
                                   loggingOut_ = true;
                                   iUser->Logout(platform::BindToOwner<int, const std::string&>(
                                       Ref(), [this](int code, const std::string& msg) { OnLogOut(code, msg); }));
                                 }));
}

void StateSetting::OnLogOut(int code, const std::string& message) {
  // Lowered first so that a failed logout can be tried again.
  loggingOut_ = false;
  auto* popup = iUI ? iUI->ShowUI<UI::UI_Popup_Common_A>() : nullptr;
  if (!popup) return;
  if (code != 0) {
    popup->Set(TxtMgr::Get("Setting_Logout"), TxtMgr::Get("Alert_Logout_Fail", code, message),
               UI::ePopupBtnType::Confirm);
    // No follow-up is attached, so closing the failure popup leaves the user on the settings
    // screen.
    popup->onResult = nullptr;
    return;
  }
  // The session is gone: the settings screen takes no tap until the root comes back.
  loggingOut_ = true;
  popup->Set(TxtMgr::Get("Setting_Logout"), TxtMgr::Get("Alert_Logout_Success"), UI::ePopupBtnType::Confirm);
  popup->onResult = platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult) {
    if (!iGameState) return;
    // These messages go out before the pop is started.
    for (eRefreshType type : {eRefreshType::Main, eRefreshType::Home_JoinState, eRefreshType::Workroom})
      iGameState->SendMessage(RefreshMessage(type), false);
    // The callback given to the pop holds only a weak reference, so it does not keep this state
    // alive; if the state is gone, it returns an empty routine.
    std::weak_ptr<AbstractGameState> weak = weak_from_this();
    iGameState->PopAllStateAsync(std::make_shared<LoadStateParam>(5), [weak]() -> Routine {
      if (auto self = weak.lock()) return self->OnOutState();
      return Routine();
    });
  });
}

}  // namespace GameState
