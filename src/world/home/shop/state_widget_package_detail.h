#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"
#include "world/home/shop/widget_package_detail_state_param.h"

namespace UI {
class UI_Page_Widget_Package_Detail;
}

namespace GameState {

// One widget package and its purchase. Opened with a WidgetPackageDetailStateParam; its load asks the
// package's contents.
class StateWidgetPackageDetail : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldWidgetPackageDetail; }
  void SetOwnUI() override;
  // Back on this screen: the page shows as it was left.
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Widget_Package_Detail* uiPage() const { return page_.get(); }

 private:
  OwnedPage<UI::UI_Page_Widget_Package_Detail> page_;
};

}  // namespace GameState
