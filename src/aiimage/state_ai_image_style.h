#pragma once

#include "aiimage/ai_image_style_state_param.h"
#include "app/states/abstract_game_state.h"

namespace GameState {

// The AI image's style. Opened with a AIimageStyleStateParam.
class StateAIimageStyle : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::AIimageStyle; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
