#pragma once

#include "reading/abstract_dashboard_state.h"
#include "reading/ui_page_dashboard.h"

namespace GameState {

// The creator's dashboard, over the workroom. Its load asks, one after another, the four reader statistics of all
// the writer's books, their most liked characters and the first page of the writer's books; a refused answer
// leaves its block without data. Only a pop comes back to it, and that shows the page as it was.
class StateDashboard : public AbstractDashboardState<UI::UI_Page_Dashboard> {
 public:
  EGameState GameState() const override { return EGameState::Dashboard; }
  void Resume() override;

 protected:
  void WireBack(UI::UI_Page_Dashboard& page) override;
  platform::Routine Fill(IGame& game, UI::UI_Page_Dashboard& page) override;
};

}  // namespace GameState
