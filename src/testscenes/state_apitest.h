#pragma once

#include "app/states/abstract_game_state.h"

namespace Test {

using GameState::AbstractGameState;

// The test screen of the request layer.
class StateAPITest : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::APITest; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace Test
