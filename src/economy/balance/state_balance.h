#pragma once

#include <cstdint>
#include <string>

#include "app/controls/tap_latch.h"
#include "app/states/abstract_game_state.h"
#include "economy/balance/balance_state_param.h"

namespace UI {
class UI_Page_Balance;
}

namespace GameState {

// The writer's balance, opened with a BalanceStateParam. It leads to the request form (after an identity
// verification when the user has none), the monthly income and the withdrawal histories.
class StateBalance : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Balance; }
  platform::Routine OnLoad(IGame& game) override;
  void Resume() override;
  void Back() override;

  UI::UI_Page_Balance* uiBalance() const;
  int32_t WithDraw() const { return withDraw_; }
  int32_t Allow() const { return allow_; }

 private:
  void OnClickRequest();
  void OnClickIncome();
  void OnClickOutcome();
  void OnPassAuthComplete(const std::string& result);
  platform::Routine OpenIncomeList();

  IGame* host_ = nullptr;
  int32_t withDraw_ = 0;
  int32_t allow_ = 0;
  UI::TapLatch incomeLatch_;
  UI::TapLatch verifyLatch_;
};

}  // namespace GameState
