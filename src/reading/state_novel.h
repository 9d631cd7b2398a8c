#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"
#include "kit/reading/novel_state_param.h"

namespace GameState {

// A book's page. Opened with a NovelStateParam.
class StateNovel : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Novel; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
