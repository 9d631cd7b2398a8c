#pragma once

#include "app/states/abstract_game_state.h"
#include "world/categories/report_state_param.h"

namespace GameState {

// Reporting content or a user. Opened with a ReportStateParam.
class StateReport : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Report; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
