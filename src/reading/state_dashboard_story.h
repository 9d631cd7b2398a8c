#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"
#include "reading/dashboard_story_state_param.h"
#include "reading/ui_page_dashboard_story.h"

namespace GameState {

// One book's dashboard, opened with a DashboardStoryStateParam from the creator's dashboard. Its load asks, one
// after another, the book, its average rating, its five newest messages (each refused one shows the common error
// and leaves its block empty), the book's four reader statistics and its most liked characters. Only a pop comes
// back to it, and that shows the page as it was.
class StateDashboard_Story : public AbstractGameState {
 public:
  // What a load without a session fails with.
  static constexpr int kNoSession = -1;
  // What a load without its book fails with.
  static constexpr int kNoBook = -2;
  static constexpr int32_t kNewestMessages = 5;

  EGameState GameState() const override { return EGameState::Dashboard_Story; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Dashboard_Story* uiDashboard() const { return page_.get(); }

 private:
  OwnedPage<UI::UI_Page_Dashboard_Story> page_;
};

}  // namespace GameState
