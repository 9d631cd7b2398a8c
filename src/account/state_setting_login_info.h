#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The sign-in account, sign-out and account deletion.
class StateSettingLoginInfo : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Setting; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
