/*
 * Declares a state without fields, which supplies the base with its identity and its load and
 * resume steps.
 */
#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The energy history.
class StateEnergyHistory : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::EnergyHistory; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
