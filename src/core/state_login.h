#pragma once

#include "app/abstract_game_state.h"

namespace GameState {

// The sign-in screen, pushed over any screen that needs a signed-in user.
class StateLogin : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Login; }
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
