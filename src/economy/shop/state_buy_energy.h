#pragma once

#include "app/states/abstract_game_state.h"
#include "economy/shop/buy_energy_state_param.h"
#include "kit/pages/owned_page.h"

namespace UI {
class UI_Page_Shop_Buy_Energy;
}

namespace GameState {

// Buying energy. Opened with a BuyEnergyStateParam naming the category whose first item's packs are sold.
class StateBuyEnergy : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::ShopEnergy; }
  void SetOwnUI() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Shop_Buy_Energy* uiBuyEnergy() const { return page_.get(); }

 private:
  OwnedPage<UI::UI_Page_Shop_Buy_Energy> page_;
};

}  // namespace GameState
