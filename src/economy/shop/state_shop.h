#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"

namespace UI {
class UI_Page_Shop;
}

namespace GameState {

// The item shop. Pushed over the current screen with a LoadStateParam; its page asks the categories, then each
// tab's items.
class StateShop : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Shop; }
  void Init(IGame& game) override;
  void SetOwnUI() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Shop* uiPageShop() const { return page_.get(); }

 private:
  OwnedPage<UI::UI_Page_Shop> page_;
};

}  // namespace GameState
