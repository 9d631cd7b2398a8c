#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The creator's dashboard.
class StateDashboard : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Dashboard; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
