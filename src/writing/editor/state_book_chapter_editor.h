#pragma once

#include "app/states/abstract_game_state.h"
#include "writing/editor/book_chapter_state_param.h"

namespace GameState {

// The chapter editor's web page. Opened with a BookChapterStateParam.
class StateBookChapterEditor : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BookChapterEdit; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
