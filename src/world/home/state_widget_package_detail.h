#pragma once

#include "app/states/abstract_game_state.h"
#include "world/home/world_shop_widget_package_state_param.h"

namespace GameState {

// One widget package. Opened with a WorldShopWidgetPackageStateParam.
class StateWidgetPackageDetail : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldWidgetPackageDetail; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
