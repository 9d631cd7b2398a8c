#pragma once

#include "app/states/abstract_game_state.h"
#include "writing/novels/novel_edit_state_param.h"

namespace GameState {

// A novel's genres edited. Opened with a NovelEditStateParam.
class StateEditNovel_Genre : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::NewBookGenre; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
