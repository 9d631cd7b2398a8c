#include "account/state_setting_login_info.h"

#include "account/ui_page_settings_login_info.h"

namespace GameState {

platform::Routine StateSettingLoginInfo::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_Settings_LoginInfo>(game);
}

void StateSettingLoginInfo::Resume() { ReshowOwnPage(); }

}  // namespace GameState
