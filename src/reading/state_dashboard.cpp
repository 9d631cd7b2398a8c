#include "reading/state_dashboard.h"

#include <optional>
#include <vector>

#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "net/service_requests.h"
#include "platform/log/debug.h"
#include "reading/dashboard_replies.h"
#include "reading/ui_contents_main_menu_bar_dashboard.h"
#include "reading/ui_contents_unit_character.h"
#include "reading/ui_contents_unit_research.h"
#include "reading/ui_page_dashboard.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Dashboard;

namespace {

constexpr int kAge = 1;
constexpr int kGender = 2;
constexpr int kTime = 3;

}  // namespace

Routine StateDashboard::OnLoad(IGame& game) {
  Set(game);
  ErrorWhenLoad = 0;
  // Only a writer's session has figures: without one every request would be answered by the session-lost popup
  // alone and the load would never end.
  if (!iUser || !iUser->HasToken()) {
    ErrorWhenLoad = kNoSession;
    co_return;
  }
  LoadCover cover(iUI);
  co_await page_.Acquire(iUI, UI::ETweenDirection::Right_Left, [this](UI_Page_Dashboard& page) {
    if (page.topBar) page.topBar->onClickBack = BackOf(weak_from_this());
  });
  UI_Page_Dashboard* page = uiDashboard();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateDashboard - UI_Page_Dashboard is missing!");
    co_return;
  }
  page->Show();
  UI::UI_ContentsUnit_Research* research = page->contentsResearch;
  if (research) research->SetTitle(TxtMgr::Get("Dashboard_Research_9"));

  HttpConnector& http = HttpConnector::Instance();
  const auto age = co_await http.Await(&BookRequests::ReqDashboard_Statistics_Single, kAge);
  if (!uiDashboard()) co_return;
  if (research) research->SetAge(Accepted(age));
  const auto gender = co_await http.Await(&BookRequests::ReqDashboard_Statistics_Multi, kGender);
  if (!uiDashboard()) co_return;
  if (research) {
    const auto groups = Accepted(gender);
    research->SetGender(groups ? std::optional(groups->sts) : std::nullopt);
  }
  const auto time = co_await http.Await(&BookRequests::ReqDashboard_Statistics_Single, kTime);
  if (!uiDashboard()) co_return;
  if (research) research->SetTime(Accepted(time));
  const auto view = co_await http.Await(&BookRequests::ReqDashboard_Statistics_View);
  if (!uiDashboard()) co_return;
  if (research) {
    const auto stages = Accepted(view);
    research->SetView(stages ? std::optional(stages->sts) : std::nullopt);
  }
  const auto characters = co_await http.Await(&BookRequests::ReqDashboard_PopularCharacter);
  if (!uiDashboard()) co_return;
  if (page->contentsCharacter) {
    const auto liked = Accepted(characters);
    page->contentsCharacter->SetData(liked ? std::optional(liked->chapter_plot) : std::nullopt, false);
  }
  const auto books = co_await http.Await(&ServiceRequests::ReqMyMainBookList, true, 1, UI_Page_Dashboard::kPageSize);
  if (!uiDashboard()) co_return;
  // A refused list stays empty and closed: no later page is asked.
  if (const auto list = Accepted(books)) page->SetData(list->booklist.data);

  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
  StateParam.reset();
}

// Every way back to the dashboard is a pop, which shows the page through OnResume.
void StateDashboard::Resume() { Debug::LogError("StateDashboard - Resume is not supported"); }

}  // namespace GameState
