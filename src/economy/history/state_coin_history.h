#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"

namespace UI {
class UI_Page_Coin_History;
}

namespace GameState {

// The coin history, opened from the coin shop; its page loads the purchases tab once shown.
class StateCoinHistory : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::CoinHistory; }
  void Init(IGame& game) override;
  void SetOwnUI() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Coin_History* uiPage() const { return page_.get(); }

 private:
  OwnedPage<UI::UI_Page_Coin_History> page_;
};

}  // namespace GameState
