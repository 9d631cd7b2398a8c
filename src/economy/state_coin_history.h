/*
 * Declares a state with no data of its own, which gives the base an identity, a loader and a
 * resume step.
 */
#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The coin history.
class StateCoinHistory : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::CoinHistory; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
