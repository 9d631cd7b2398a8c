#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"
#include "reading/ui_page_dashboard.h"

namespace GameState {

// The creator's dashboard, over the workroom. Its load asks, one after another, the four reader statistics of all
// the writer's books, their most liked characters and the first page of the writer's books; a refused answer
// leaves its block without data. Only a pop comes back to it, and that shows the page as it was.
class StateDashboard : public AbstractGameState {
 public:
  // What a load without a session fails with.
  static constexpr int kNoSession = -1;
  EGameState GameState() const override { return EGameState::Dashboard; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Dashboard* uiDashboard() const { return page_.get(); }

 private:
  OwnedPage<UI::UI_Page_Dashboard> page_;
};

}  // namespace GameState
