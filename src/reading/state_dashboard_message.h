#pragma once

#include "app/states/abstract_game_state.h"
#include "reading/dashboard_story_state_param.h"

namespace GameState {

// One story's reader messages on the dashboard. Opened with a DashboardStoryStateParam.
class StateDashboard_Message : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Dashboard_Message; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
