#pragma once

#include "app/states/abstract_game_state.h"
#include "world/community/state_make_world_name.h"

namespace GameState {

// A world's introduction edited. Opened with a WorldNewStateParam.
class StateEditWorld_Introduce : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldEditIntro; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
