#include "account/state_setting.h"

#include "account/ui_page_settings.h"

namespace GameState {

platform::Routine StateSetting::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Settings>(game); }

void StateSetting::Resume() { ReshowOwnPage(); }

}  // namespace GameState
