#pragma once

#include "app/states/abstract_game_state.h"
#include "world/categories/world_category_add_select_state_param.h"

namespace GameState {

// A world's categories, managed. Opened with a WorldCategoryAddSelectStateParam.
class StateWorldManage_CategoryList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldManageCategoryList; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
