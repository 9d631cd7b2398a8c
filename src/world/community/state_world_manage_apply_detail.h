#pragma once

#include "app/states/abstract_game_state.h"
#include "core/world/world_common_state_param.h"

namespace GameState {

// The join applications of a world, one at a time. Opened with a WorldCommonStateParam.
class StateWorldManage_ApplyDetail : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldManageApplyDetail; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
