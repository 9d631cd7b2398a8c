/*
 * Binds the questions page, fills it with the entries its opener passed along and then slides it
 * in.
 */
#include "account/state_setting_faq.h"

#include "account/ui_page_settings_faq.h"
#include "platform/log/debug.h"

namespace GameState {

UI::UI_Page_Settings_FAQ* StateSettingFAQ::stateUI() const { return dynamic_cast<UI::UI_Page_Settings_FAQ*>(uiOwn()); }

platform::Routine StateSettingFAQ::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? iUI->GetUI<UI::UI_Page_Settings_FAQ>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateSettingFAQ - UI_Page_Settings_FAQ is missing!");
    co_return;
  }
  page->Show();
  // A missing parameter, or one of another type, casts to null and the page gets an empty list.
  auto param = std::dynamic_pointer_cast<SettingFAQStateParam>(StateParam);
  page->InitPage(param ? param->datas : std::vector<FaqStructure>{}, iUI);
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

}  // namespace GameState
