#pragma once

#include <string>

#include "app/host/i_world.h"
#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"
#include "platform/log/debug.h"
#include "platform/runtime/routine.h"

namespace GameState {

// The opening the dashboard screens share: a load without a writer's session fails with kNoSession; otherwise,
// under the loading cover, the page is taken with its way back wired, shown, filled by the screen, and slid in.
template <class Page>
class AbstractDashboardState : public AbstractGameState {
 public:
  // What a load without a session fails with.
  static constexpr int kNoSession = -1;

  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    ErrorWhenLoad = 0;
    // Only a writer's session has figures: without one every request would be answered by the session-lost popup
    // alone and the load would never end.
    if (!iUser || !iUser->HasToken()) {
      ErrorWhenLoad = kNoSession;
      co_return;
    }
    LoadCover cover(iUI);
    co_await page_.Acquire(iUI, UI::ETweenDirection::Right_Left, [this](Page& page) { WireBack(page); });
    Page* page = uiDashboard();
    SetUiOwn(page);
    if (!page) {
      Debug::LogError(std::string(Page::kTypeName) + " is missing!");
      co_return;
    }
    page->Show();
    co_await Fill(game, *page);
    if (!uiDashboard()) co_return;
    co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
    StateParam.reset();
  }

  Page* uiDashboard() const { return page_.get(); }

 protected:
  // The page's close or back button takes the screen back.
  virtual void WireBack(Page& page) = 0;
  // Asks for what the page shows and hands it over; it may end early when the page goes meanwhile.
  virtual platform::Routine Fill(IGame& game, Page& page) = 0;

 private:
  OwnedPage<Page> page_;
};

}  // namespace GameState
