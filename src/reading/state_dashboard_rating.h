#pragma once

#include "app/states/abstract_game_state.h"
#include "reading/dashboard_story_state_param.h"

namespace GameState {

// One story's ratings on the dashboard. Opened with a DashboardStoryStateParam.
class StateDashboard_Rating : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Dashboard_Rating; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
