#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"
#include "reading/dashboard_story_state_param.h"
#include "reading/ui_page_dashboard_rating.h"

namespace GameState {

// Every rated chapter of one book, opened with a DashboardStoryStateParam from the story dashboard's rating
// button. A refused first page shows the empty notice. Only a pop comes back to it, and that shows the page as it
// was.
class StateDashboard_Rating : public AbstractGameState {
 public:
  // What a load without a session fails with.
  static constexpr int kNoSession = -1;
  EGameState GameState() const override { return EGameState::Dashboard_Rating; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Dashboard_Rating* uiDashboard() const { return page_.get(); }

 private:
  OwnedPage<UI::UI_Page_Dashboard_Rating> page_;
};

}  // namespace GameState
