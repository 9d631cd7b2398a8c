#pragma once

#include "app/states/abstract_game_state.h"
#include "world/community/state_make_world_name.h"

namespace GameState {

// The first page of a new world's category. Opened with a WorldNewStateParam.
class StateWorldNew : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldNew; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
