#pragma once

#include "app/states/abstract_game_state.h"
#include "economy/balance_state_param.h"

namespace GameState {

// The writer's balance. Opened with a BalanceStateParam.
class StateBalance : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Balance; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
