#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The AI image maker's first screen. Opened with a LoadStateParam.
class StateAIimageIntro : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::AIimageIntro; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
