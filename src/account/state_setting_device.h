#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The device settings.
class StateSettingDevice : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::SettingDevice; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
