#pragma once

#include "app/states/abstract_game_state.h"
#include "world/community/world_member_rank_state_param.h"

namespace GameState {

// A world's weekly member ranks. Opened with a WorldMemberRankStateParam.
class StateWorldMemberRank : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::AIimagePhotoCard; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
