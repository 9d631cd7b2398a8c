#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"

namespace UI {
class UI_Page_Energy_History;
}

namespace GameState {

// The energy history, opened from the energy shop. Its page loads both tabs' first pages once shown.
class StateEnergyHistory : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::EnergyHistory; }
  void SetOwnUI() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Energy_History* uiPage() const { return page_.get(); }

 private:
  OwnedPage<UI::UI_Page_Energy_History> page_;
};

}  // namespace GameState
