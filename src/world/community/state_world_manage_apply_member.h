#pragma once

#include "app/states/abstract_game_state.h"
#include "core/world/world_common_state_param.h"

namespace GameState {

// The applicants of a world. Opened with a WorldCommonStateParam.
class StateWorldManage_ApplyMember : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldManageApplyMember; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
