#pragma once

#include "app/states/abstract_game_state.h"

namespace UI {
class UI_Page_Balance_OutcomeList;
}

namespace GameState {

// The writer's withdrawal requests, pushed from the balance screen.
class StateBalanceOutcomeList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BalanceIncomeList; }
  platform::Routine OnLoad(IGame& game) override;
  void Resume() override;
  void Back() override { PopState(); }
  void PopState();

  UI::UI_Page_Balance_OutcomeList* uiPage() const;
};

}  // namespace GameState
