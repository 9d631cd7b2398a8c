/*
 * Fills the dashboard page block by block as its answers come in. Fill sends one request at a time
 * and sets the matching block before the next goes out, so the page builds up in the order of the
 * code. The page can go away during a wait, so uiDashboard() is asked again after each one, before
 * page or a block pointer is used. A refusal does not stop the chain: Accepted yields nothing, the
 * block is told so, and the next request still goes out.
 */
#include "reading/state_dashboard.h"

#include <optional>
#include <vector>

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

void StateDashboard::WireBack(UI_Page_Dashboard& page) {
  if (page.topBar) page.topBar->onClickBack = BackOf(weak_from_this());
}

Routine StateDashboard::Fill(IGame&, UI_Page_Dashboard& page) {
  UI::UI_ContentsUnit_Research* research = page.contentsResearch;
  if (research) research->SetTitle(TxtMgr::Get("Dashboard_Research_9"));

  HttpConnector& http = HttpConnector::Instance();
  // Age and time share this request and differ only in the kind passed; gender goes through the
  // Multi request.
  const auto age = co_await http.Await(&BookRequests::ReqDashboard_Statistics_Single, kAge);
  if (!uiDashboard()) co_return;
  if (research) research->SetAge(Accepted(age));
  const auto gender = co_await http.Await(&BookRequests::ReqDashboard_Statistics_Multi, kGender);
  if (!uiDashboard()) co_return;
  if (research) {
    const auto groups = Accepted(gender);
    // Naming std::optional on the left gives both branches one type; a bare sts and nullopt would
    // not compile together.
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
  if (page.contentsCharacter) {
    const auto liked = Accepted(characters);
    page.contentsCharacter->SetData(liked ? std::optional(liked->chapter_plot) : std::nullopt, false);
  }
  const auto books = co_await http.Await(&ServiceRequests::ReqMyMainBookList, true, 1, UI_Page_Dashboard::kPageSize);
  if (!uiDashboard()) co_return;
  // A refused list stays empty and closed: no later page is asked.
  if (const auto list = Accepted(books)) page.SetData(list->booklist.data);
}

// Every way back to the dashboard is a pop, which shows the page through OnResume.
void StateDashboard::Resume() { Debug::LogError("StateDashboard - Resume is not supported"); }

}  // namespace GameState
