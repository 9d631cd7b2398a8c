#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"
#include "world/home/shop/world_shop_widget_package_state_param.h"

namespace UI {
class UI_Page_Widget_Package;
}

namespace GameState {

// The widget packages sold for a world. Opened with a WorldShopWidgetPackageStateParam; its load asks the
// packages and marks those bought for the world.
class StateShopWidgetPackage : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldShopWidgetPackage; }
  void SetOwnUI() override;
  // Back on this screen: the page shows as it was left.
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Widget_Package* uiPage() const { return page_.get(); }

 private:
  OwnedPage<UI::UI_Page_Widget_Package> page_;
  // The world home's bought items; the shop never reaches a world home that has gone.
  std::weak_ptr<IWorldPurchesedItem> iPurchasedItem_;
};

}  // namespace GameState
