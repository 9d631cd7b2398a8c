#pragma once

#include "app/states/abstract_game_state.h"
#include "world/community/world_members_state_param.h"

namespace GameState {

// A world's members. Opened with a WorldMembersStateParam.
class StateWorldMembers : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldMembers; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
