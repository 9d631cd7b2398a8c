#pragma once

#include "app/states/abstract_game_state.h"
#include "world/community/state_make_world_name.h"

namespace GameState {

// A world's cover edited. Opened with a WorldNewStateParam.
class StateEditWorld_Image : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldEditImage; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
