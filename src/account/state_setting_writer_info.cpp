#include "account/state_setting_writer_info.h"

#include "account/ui_page_settings_writer_info.h"

namespace GameState {

platform::Routine StateSettingWriterInfo::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_Settings_WriterInfo>(game);
}

void StateSettingWriterInfo::Resume() { ReshowOwnPage(); }

}  // namespace GameState
