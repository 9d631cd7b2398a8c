#pragma once

#include "app/states/abstract_game_state.h"
#include "world/community/state_make_world_name.h"

namespace GameState {

// The new world's introduction. Opened with a WorldNewStateParam.
class StateMakeWorld_Introduce : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::MakeWorld_Introduce; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
