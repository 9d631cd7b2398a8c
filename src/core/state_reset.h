#pragma once

#include "app/abstract_game_state.h"

namespace GameState {

// The restart: it tears the services down so that the app can start again from the beginning.
class StateReset : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Reset; }
  void Init(IGame& game) override;
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
