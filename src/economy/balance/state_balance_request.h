#pragma once

#include "app/states/abstract_game_state.h"

namespace UI {
class UI_Page_Balance_Request;
}

namespace GameState {

// A withdrawal request: the balance, the banks and the writer's record are asked in turn, then the four steps.
// A request taken refreshes the balance screen below and leaves.
class StateBalanceRequest : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BalanceRequest; }
  platform::Routine OnLoad(IGame& game) override;
  void Resume() override;
  void Pause() override;
  platform::Routine OnResume() override;

  UI::UI_Page_Balance_Request* uiPage() const;
  void OnClickBack();

 private:
  void Leave();
  void OnRequestComplete();
};

}  // namespace GameState
