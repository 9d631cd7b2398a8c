#pragma once

#include "app/states/abstract_game_state.h"
#include "home/state_world_tag_search.h"

namespace GameState {

// The works of a tag. Opened with a TagSearchStateParam.
class StateTagSearch : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::TagSearch; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
