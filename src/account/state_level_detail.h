#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// My level and how it grows.
class StateLevelDetail : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::LevelDetail; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
