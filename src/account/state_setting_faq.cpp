#include "account/state_setting_faq.h"

#include "account/ui_page_settings_faq.h"

namespace GameState {

platform::Routine StateSettingFAQ::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Settings_FAQ>(game); }

void StateSettingFAQ::Resume() { ReshowOwnPage(); }

}  // namespace GameState
