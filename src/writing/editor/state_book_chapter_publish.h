#pragma once

#include "app/states/abstract_game_state.h"
#include "writing/editor/book_chapter_state_param.h"

namespace GameState {

// Publishing a chapter. Opened with a BookChapterStateParam.
class StateBookChapterPublish : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BookChapterPublish; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
