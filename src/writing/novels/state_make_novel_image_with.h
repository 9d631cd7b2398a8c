#pragma once

#include "app/states/abstract_game_state.h"
#include "writing/novels/wizard/make_novel_state_param.h"

namespace GameState {

// The new novel's cover, written together. Opened with a MakeNovelStateParam.
class StateMakeNovel_Image_With : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::NewBookImage; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
