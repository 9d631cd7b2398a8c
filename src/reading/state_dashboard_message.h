#pragma once

#include "reading/abstract_dashboard_state.h"
#include "reading/dashboard_story_state_param.h"
#include "reading/ui_page_dashboard_message.h"

namespace GameState {

// Every reader message of one book, opened with a DashboardStoryStateParam from the story dashboard's see-more
// button. A refused first page shows the empty notice. Only a pop comes back to it, and that shows the page as it
// was.
class StateDashboard_Message : public AbstractDashboardState<UI::UI_Page_Dashboard_Message> {
 public:
  EGameState GameState() const override { return EGameState::Dashboard_Message; }
  void Resume() override;

 protected:
  void WireBack(UI::UI_Page_Dashboard_Message& page) override;
  platform::Routine Fill(IGame& game, UI::UI_Page_Dashboard_Message& page) override;
};

}  // namespace GameState
