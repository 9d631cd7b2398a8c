#pragma once

#include "app/states/abstract_game_state.h"
#include "home/home_tab_state_param.h"

namespace GameState {

// The original worlds of a home tab. Opened with a HomeTabStateParam.
class StateOriginalWorldList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::OriginalWorldList; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
