#pragma once

#include "app/states/abstract_game_state.h"
#include "economy/support/support_writer_state_param.h"

namespace GameState {

// Supporting a writer with items. Opened with a SupportWriterStateParam.
class StateSupportWriter : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::SupportWriter; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
