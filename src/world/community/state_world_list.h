#pragma once

#include "app/states/abstract_game_state.h"
#include "world/community/world_list_state_param.h"

namespace GameState {

// A list of worlds. Opened with a WorldListStateParam.
class StateWorldList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldList; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
