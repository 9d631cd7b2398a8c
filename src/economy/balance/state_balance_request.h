#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// A withdrawal request.
class StateBalanceRequest : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BalanceRequest; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
