#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"
#include "reading/dashboard_story_state_param.h"
#include "reading/ui_page_dashboard_message.h"

namespace GameState {

// Every reader message of one book, opened with a DashboardStoryStateParam from the story dashboard's see-more
// button. A refused first page shows the empty notice. Only a pop comes back to it, and that shows the page as it
// was.
class StateDashboard_Message : public AbstractGameState {
 public:
  // What a load without a session fails with.
  static constexpr int kNoSession = -1;
  EGameState GameState() const override { return EGameState::Dashboard_Message; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Dashboard_Message* uiDashboard() const { return page_.get(); }

 private:
  OwnedPage<UI::UI_Page_Dashboard_Message> page_;
};

}  // namespace GameState
