#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// Choosing the kind of a new category.
class StateWorldCategoryAddSelect : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldCategoryAddSelect; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
