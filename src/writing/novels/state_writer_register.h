#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// Writer registration. Opened with a LoadStateParam.
class StateWriterRegister : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WriteRegister; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
