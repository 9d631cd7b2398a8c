#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The test screen of list cells and web views.
class StateUITest : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::UITest; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
