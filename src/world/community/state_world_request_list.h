#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// My join applications to worlds.
class StateWorldRequestList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldRequestList; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
