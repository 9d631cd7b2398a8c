#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"
#include "writing/editor/book_chapter_state_param.h"

namespace GameState {

// The chapter editor, so far without its web page: it keeps the flow's BookChapterStateParam, asks on the back key
// whether to leave without saving and then leaves the flow by its sender, and steps back to the story stage.
class StateBookChapterEditor : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BookChapterEdit; }
  platform::Routine OnLoad(IGame& game) override;
  void Resume() override;
  // The editor's back key asks first; the leave itself is Back.
  void OnBackKey() override;
  void Back() override;
  // Pops one state, to the story stage.
  void Previous();
  platform::Routine OnEndLoad();

  const std::shared_ptr<BookChapterStateParam>& Param() const { return param; }

 private:
  std::shared_ptr<BookChapterStateParam> param;
};

}  // namespace GameState
