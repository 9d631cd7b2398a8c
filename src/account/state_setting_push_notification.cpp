#include "account/state_setting_push_notification.h"

#include "account/ui_page_settings_push_noti.h"

namespace GameState {

platform::Routine StateSettingPushNotification::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_Settings_PushNoti>(game);
}

void StateSettingPushNotification::Resume() { ReshowOwnPage(); }

}  // namespace GameState
