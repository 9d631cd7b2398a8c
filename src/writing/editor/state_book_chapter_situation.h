#pragma once

#include "app/states/abstract_game_state.h"
#include "writing/editor/book_chapter_state_param.h"

namespace GameState {

// The story stage of a chapter. Opened with a BookChapterStateParam.
class StateBookChapterSituation : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BookChapterSituation; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
