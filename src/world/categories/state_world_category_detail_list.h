#pragma once

#include "app/states/abstract_game_state.h"
#include "world/categories/world_category_detail_state_param.h"

namespace GameState {

// The page list of a world's category. Opened with a WorldCategoryDetailStateParam.
class StateWorldCategoryDetailList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldCategoryDetailList; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
