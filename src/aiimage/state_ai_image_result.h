#pragma once

#include "aiimage/ai_image_result_state_param.h"
#include "app/states/abstract_game_state.h"

namespace GameState {

// The AI images made. Opened with a AIimageResultStateParam.
class StateAIimageResult : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::AIimageResult; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
