#pragma once

#include "app/states/abstract_game_state.h"
#include "world/community/edit_world_state_param.h"

namespace GameState {

// A world's settings. Opened with a EditWorldStateParam.
class StateEditWorld : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldEdit; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
