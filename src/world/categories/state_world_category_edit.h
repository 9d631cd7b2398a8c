#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// A world page in the single-form editor.
class StateWorldCategoryEdit : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldCategoryEdit; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
