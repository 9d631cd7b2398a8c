#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The settings menu.
class StateSetting : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Setting; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
