#pragma once

#include "app/states/abstract_game_state.h"
#include "writing/novels/novel_edit_state_param.h"

namespace GameState {

// A novel's cover edited, written together. Opened with a NovelEditStateParam.
class StateEditNovel_Image_With : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::NewBookImage; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
