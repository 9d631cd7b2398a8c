#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// Search by world, book, writer and tag.
class StateSearch : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Search; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
