#pragma once

#include "app/states/abstract_game_state.h"
#include "writing/editor/book_chapter_state_param.h"

namespace GameState {

// The world-building entries of a chapter. Opened with a BookChapterStateParam.
class StateBookChapterWorldBuilding : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BookChapterWorldBuilding; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
