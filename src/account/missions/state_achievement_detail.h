#pragma once

#include "account/missions/achievement_detail_state_param.h"
#include "app/states/abstract_game_state.h"

namespace GameState {

// One achievement in detail. Opened with a AchievementDetailStateParam.
class StateAchievementDetail : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::AchievementDetail; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
