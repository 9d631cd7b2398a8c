#pragma once

#include "app/states/abstract_game_state.h"
#include "writing/editor/book_list_state_param.h"

namespace GameState {

// The books to write a chapter in. Opened with a BookListStateParam.
class StateBookList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BookList; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
