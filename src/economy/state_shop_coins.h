/*
 * Pairs the coin shop state, whose Resume does nothing, with a parameter that carries a tween
 * direction.
 */
#pragma once

#include "app/popups/popup_types.h"
#include "app/states/abstract_game_state.h"

class ShopCoinsStateParam : public AbstractGameStateParam {
 public:
  UI::ETweenDirection tweenDir = UI::ETweenDirection::None;

  // A cmd of -1 keeps the copied command; passing 5 gives a copy whose cmd is 5.
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<ShopCoinsStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// The coin shop.
class StateShopCoins : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::ShopCoins; }
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
