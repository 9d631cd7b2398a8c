#pragma once

#include "aiimage/ai_image_making_state_param.h"
#include "app/states/abstract_game_state.h"

namespace GameState {

// The AI image's settings. Opened with a AIimageMakingStateParam.
class StateAIimageMaking : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::AIimageMaking; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
