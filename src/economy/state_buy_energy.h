#pragma once

#include "app/states/abstract_game_state.h"
#include "economy/buy_energy_state_param.h"

namespace GameState {

// Buying energy. Opened with a BuyEnergyStateParam.
class StateBuyEnergy : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::ShopEnergy; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
