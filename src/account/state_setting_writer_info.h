#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The writer's information.
class StateSettingWriterInfo : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::SettingWriterInfo; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
