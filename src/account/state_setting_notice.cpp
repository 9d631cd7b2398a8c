/*
 * Binds the notice page, fills it with the list its opener passed along, slides it in and then
 * opens the notice asked for.
 */
#include "account/state_setting_notice.h"

#include "account/ui_page_settings_notice.h"
#include "platform/log/debug.h"

namespace GameState {

UI::UI_Page_Settings_Notice* StateSettingNotice::stateUI() const {
  return dynamic_cast<UI::UI_Page_Settings_Notice*>(uiOwn());
}

platform::Routine StateSettingNotice::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? iUI->GetUI<UI::UI_Page_Settings_Notice>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateSettingNotice - UI_Page_Settings_Notice is missing!");
    co_return;
  }
  page->Show();
  auto param = std::dynamic_pointer_cast<SettingNoticeStateParam>(StateParam);
  page->InitPage(param ? param->datas : std::vector<InquiryStructure>{}, iUI);
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
  // Runs once the slide-in is over. The default key of -1 fails the check, as does 0, and leaves
  // the notices closed.
  if (param && param->notice_key > 0) page->Focus(param->notice_key);
}

}  // namespace GameState
