/*
 * Declares a state that holds no data of its own and overrides the base's hooks for loading and
 * resuming.
 */
#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The writer's withdrawals.
class StateBalanceOutcomeList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BalanceIncomeList; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
