#pragma once

#include "account/abstract_setting_state.h"

namespace UI {
class UI_Page_Settings_WriterInfo;
}

namespace GameState {

// The writer's information, from the record the menu loaded. After an edit the record is asked again and the rows
// rebuilt, so they show what the backend now holds.
class StateSettingWriterInfo : public AbstractSettingState {
 public:
  EGameState GameState() const override { return EGameState::SettingWriterInfo; }
  platform::Routine OnLoad(IGame& game) override;
  void Refresh();

  UI::UI_Page_Settings_WriterInfo* stateUI() const;
};

}  // namespace GameState
