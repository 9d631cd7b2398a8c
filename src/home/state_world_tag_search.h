#pragma once

#include "app/states/abstract_game_state.h"
#include "home/tag_search_state_param.h"

namespace GameState {

// World search by tag. Opened with a TagSearchStateParam.
class StateWorldTagSearch : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldTagSearch; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
