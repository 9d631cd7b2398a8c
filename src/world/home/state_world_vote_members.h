#pragma once

#include "app/states/abstract_game_state.h"
#include "world/home/world_vote_members_state_param.h"

namespace GameState {

// The voters of a world's vote widget. Opened with a WorldVoteMembersStateParam.
class StateWorldVoteMembers : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldVoteMembers; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
