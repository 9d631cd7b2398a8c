#pragma once

#include "app/states/abstract_game_state.h"
#include "economy/payment_select_state_param.h"

namespace GameState {

// Choosing how to pay. Opened with a PaymentSelectStateParam.
class StatePaymentSelect : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::PaymentSelect; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
