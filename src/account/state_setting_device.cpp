#include "account/state_setting_device.h"

#include "account/ui_page_settings_device.h"

namespace GameState {

platform::Routine StateSettingDevice::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Settings_Device>(game); }

void StateSettingDevice::Resume() { ReshowOwnPage(); }

}  // namespace GameState
