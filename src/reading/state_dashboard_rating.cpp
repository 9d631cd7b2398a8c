/*
 * Loads the first page of one book's chapter ratings into the rating page. Key and name both come
 * from StateParam: the key selects the list, and the name goes to the page, since the rating
 * request is not given it. After the single wait the page is checked again before it is filled.
 */
#include "reading/state_dashboard_rating.h"

#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "reading/dashboard_replies.h"

namespace GameState {

using UI::UI_Page_Dashboard_Rating;

void StateDashboard_Rating::WireBack(UI_Page_Dashboard_Rating& page) {
  if (page.topBar) page.topBar->onClose = BackOf(weak_from_this());
}

platform::Routine StateDashboard_Rating::Fill(IGame&, UI_Page_Dashboard_Rating& page) {
  auto param = std::dynamic_pointer_cast<DashboardStoryStateParam>(StateParam);
  // No parameter means no request and no SetData.
  if (!param) co_return;
  const int32_t bookKey = param->book_key;
  const std::string bookName = param->book_nm;
  const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqDashboard_StoryRatingList, bookKey, 1,
                                                               UI_Page_Dashboard_Rating::kPageSize);
  if (!uiDashboard()) co_return;
  const auto list = Accepted(answer);
  // A refusal is passed on as nullopt, so the page is still told its book and can show its notice.
  page.SetData(bookKey, bookName, list ? std::optional(list->chapter_rated.data) : std::nullopt);
}

// Every way back to this screen is a pop, which shows the page through OnResume.
void StateDashboard_Rating::Resume() { Debug::LogError("StateDashboard_Rating - Resume is not supported"); }

}  // namespace GameState
