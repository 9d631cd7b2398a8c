/*
 * Declares a state with no data of its own, just its id and two overridden hooks.
 */
#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The premium offer.
class StatePremium : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Premium; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
