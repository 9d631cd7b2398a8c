#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The postbox. Opened with a LoadStateParam.
class StateWorldMailbox : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldMailbox; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
