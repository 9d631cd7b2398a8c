#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"

namespace UI {
class UI_Page_Support_History;
}

namespace GameState {

// The support history: the received count and supports (writers only) and the sent ones. A pull reloads the
// current tab's list; an answer given in the detail popup refreshes the received ones.
class StateSupportHistory : public AbstractGameState {
 public:
  static constexpr int kPage = 1;
  static constexpr int kPageSize = 30;

  EGameState GameState() const override { return EGameState::SupportHistory; }
  void Init(IGame& game) override;
  void SetOwnUI() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Support_History* uiPage() const { return page_.get(); }

 private:
  // The loading routine's requests; a reload asks only the current tab's list.
  platform::Routine JobLoad(bool reload);
  platform::Routine JobRefreshReceived();

  OwnedPage<UI::UI_Page_Support_History> page_;
  bool isReloading_ = false;
};

}  // namespace GameState
