#pragma once

#include "app/abstract_game_state.h"

namespace GameState {

// The first screen: the start-up chain begins here.
class StateInit : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Init; }
  void Init(IGame& game) override;
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
