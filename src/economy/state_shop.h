/*
 * Declares the state that reports EGameState::Shop and leaves loading and resuming to out-of-line
 * definitions.
 */
#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The item shop.
class StateShop : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Shop; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
