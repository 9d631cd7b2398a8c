#include "account/state_setting_notice.h"

#include "account/ui_page_settings_notice.h"

namespace GameState {

platform::Routine StateSettingNotice::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_Settings_Notice>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateSettingNotice::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
