#pragma once

#include "reading/abstract_dashboard_state.h"
#include "reading/dashboard_story_state_param.h"
#include "reading/ui_page_dashboard_rating.h"

namespace GameState {

// Every rated chapter of one book, opened with a DashboardStoryStateParam from the story dashboard's rating
// button. A refused first page shows the empty notice. Only a pop comes back to it, and that shows the page as it
// was.
class StateDashboard_Rating : public AbstractDashboardState<UI::UI_Page_Dashboard_Rating> {
 public:
  EGameState GameState() const override { return EGameState::Dashboard_Rating; }
  void Resume() override;

 protected:
  void WireBack(UI::UI_Page_Dashboard_Rating& page) override;
  platform::Routine Fill(IGame& game, UI::UI_Page_Dashboard_Rating& page) override;
};

}  // namespace GameState
