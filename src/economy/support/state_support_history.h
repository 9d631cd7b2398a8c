#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The support history. Opened with a LoadStateParam.
class StateSupportHistory : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::SupportHistory; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
