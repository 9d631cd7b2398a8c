#include "account/state_setting_push_notification.h"

#include <algorithm>
#include <vector>

#include "account/ui_page_settings_push_noti.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "net/messages/service_messages.h"
#include "net/service_requests.h"
#include "platform/log/debug.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Settings_PushNoti;

UI_Page_Settings_PushNoti* StateSettingPushNotification::stateUI() const {
  return dynamic_cast<UI_Page_Settings_PushNoti*>(uiOwn());
}

Routine StateSettingPushNotification::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? iUI->GetUI<UI_Page_Settings_PushNoti>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateSettingPushNotification - UI_Page_Settings_PushNoti is missing!");
    co_return;
  }
  page->settingList.clear();
  if (page->TopBar()) page->TopBar()->onClickBack = platform::BindToOwner<>(Ref(), [this] { Back(); });
  // The screen opens at once and fills when the categories come; the wait for them holds no screen change.
  auto onList = platform::BindToOwner<const NotiSetting_Ack&>(Ref(), [this](const NotiSetting_Ack& ack) {
    if (ack.result.err != 0) {
      LeaveWithoutList();
      return;
    }
    OnList(ack.setting);
  });
  auto onError =
      platform::BindToOwner<const Http_Ack_Error&>(Ref(), [this](const Http_Ack_Error&) { LeaveWithoutList(); });
  if (iUser && iUser->HasToken())
    ServiceRequests::ReqGetNotiSetting(onList, onError);
  else
    ServiceRequests::ReqGetNotiSettingWithoutLogin(onList, onError);
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateSettingPushNotification::OnList(const std::vector<NotiSettingStructure>& received) {
  UI_Page_Settings_PushNoti* page = stateUI();
  if (!page) return;
  std::vector<NotiSettingStructure> shown;
  for (const NotiSettingStructure& category : received)
    if (category.show_yn == 1) shown.push_back(category);
  // Equal sorts keep the order received.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const NotiSettingStructure& a, const NotiSettingStructure& b) { return a.sort < b.sort; });
  page->SetData(shown, iUI);
}

// A failed or refused reading returns the user to the screen that opened this one, once it is open.
void StateSettingPushNotification::LeaveWithoutList() {
  UI_Page_Settings_PushNoti* page = stateUI();
  if (!page) return;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  // On the page's runner: it ends with the page, which this screen destroys when it goes.
  page->StartRoutine([](std::weak_ptr<AbstractGameState> weak, IGameState* states) -> Routine {
    auto settled = [weak, states] {
      auto self = weak.lock();
      return !self || !states || (!states->IsChanging() && states->IsCurrent(self.get()));
    };
    co_await platform::Until(settled);
    if (auto self = weak.lock()) self->Back();
  }(weak, iGameState));
}

}  // namespace GameState
