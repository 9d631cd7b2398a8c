#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// An AI image as a photo card.
class StateAIimagePhotoCard : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::AIimagePhotoCard; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
