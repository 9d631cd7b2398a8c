#pragma once

#include "app/states/abstract_game_state.h"
#include "writing/novels/novel_edit_state_param.h"

namespace GameState {

// A novel's cover edited. Opened with a NovelEditStateParam.
class StateEditNovel_Image : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::NovelEdit_Image; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
