/*
 * Declares the state that identifies itself as MyInfoEdit and overrides only loading and resuming.
 */
#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// Editing my profile.
class StateMyInfoEdit : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::MyInfoEdit; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
