#pragma once

#include "economy/coins/coin_page_state.h"
#include "economy/coins/payment_select_state_param.h"

namespace UI {
class UI_Page_Payment_Select;
}

namespace GameState {

// Choosing how to pay for one coin package, opened by the coin shop with a PaymentSelectStateParam. A completed
// purchase pops it at once and then closes the coin shop; back is ignored while a store purchase holds the cover.
class StatePaymentSelect : public CoinPageState {
 public:
  EGameState GameState() const override { return EGameState::PaymentSelect; }
  platform::Routine OnLoad(IGame& game) override;
  void Init(IGame& game) override;
  void Resume() override;
  void Back() override;
  void OnClickBack();

  UI::UI_Page_Payment_Select* uiPayment() const;
};

}  // namespace GameState
