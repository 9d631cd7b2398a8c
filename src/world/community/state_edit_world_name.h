#pragma once

#include "app/states/abstract_game_state.h"
#include "world/community/edit_world_name_state_param.h"

namespace GameState {

// A world's name edited. Opened with a EditWorldNameStateParam.
class StateEditWorld_Name : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldEditName; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
