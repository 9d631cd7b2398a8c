#pragma once

#include "app/states/abstract_game_state.h"

namespace UI {
class UI_Page_Balance_IncomeList;
}

namespace GameState {

// The writer's monthly income, this month and the previous one, pushed from the balance screen.
class StateBalanceIncomeList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BalanceIncomeList; }
  platform::Routine OnLoad(IGame& game) override;
  void Resume() override;
  void Back() override { PopState(); }
  void PopState();

  UI::UI_Page_Balance_IncomeList* uiPage() const;
};

}  // namespace GameState
