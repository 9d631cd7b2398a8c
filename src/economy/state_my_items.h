/*
 * Declares the state that reports EGameState::MyItems; its loading and resuming are defined out of
 * line.
 */
#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// My items.
class StateMyItems : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::MyItems; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
