#pragma once

#include "aiimage/ai_image_loading_state_param.h"
#include "app/states/abstract_game_state.h"

namespace GameState {

// Waiting for the AI images. Opened with a AIimageLoadingStateParam.
class StateAIimageLoading : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::AIimageLoading; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
