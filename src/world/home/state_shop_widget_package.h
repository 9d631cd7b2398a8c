#pragma once

#include "app/states/abstract_game_state.h"
#include "world/home/world_shop_widget_package_state_param.h"

namespace GameState {

// The widget package shop. Opened with a WorldShopWidgetPackageStateParam.
class StateShopWidgetPackage : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldShopWidgetPackage; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
