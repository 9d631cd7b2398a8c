#pragma once

#include "app/states/abstract_game_state.h"
#include "world/home/world_common_state_param.h"

namespace GameState {

// A world's visitors of the day. Opened with a WorldCommonStateParam.
class StateWorldDailyMembers : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldDailyMembers; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
