#pragma once

#include "app/popups/popup_types.h"
#include "economy/coins/coin_page_state.h"

class ShopCoinsStateParam : public AbstractGameStateParam {
 public:
  UI::ETweenDirection tweenDir = UI::ETweenDirection::None;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<ShopCoinsStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace UI {
class UI_Page_Shop_Coins;
}

namespace GameState {

// The coin shop. Its load asks the packages; a refused or failed list still shows the page with the balance, so
// that the user can leave it. A completed purchase closes it, back to the screen that asked for coins.
class StateShopCoins : public CoinPageState {
 public:
  EGameState GameState() const override { return EGameState::ShopCoins; }
  platform::Routine OnLoad(IGame& game) override;
  void Resume() override;
  void Back() override;
  void OnClickBack();

  UI::UI_Page_Shop_Coins* uiPageShop() const;
};

}  // namespace GameState
