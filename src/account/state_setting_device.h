#pragma once

#include "app/states/abstract_game_state.h"

namespace UI {
class UI_Page_Settings_Device;
}

namespace GameState {

// The device settings: the navigation-bar switch. Its page keeps its place among its siblings.
class StateSettingDevice : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::SettingDevice; }
  UI::UI_Page_Settings_Device* uiDeviceSettings() const;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
  // The top bar's back button: a pop whose completion slides the page out.
  void OnClickBack();
};

}  // namespace GameState
