/*
 * Loads the first page of one book's messages into the message page. The book comes from
 * StateParam, and after the one wait the page is used only if it still exists. The page gets the
 * book's key with the rows, since later pages are asked from the page itself.
 */
#include "reading/state_dashboard_message.h"

#include <optional>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "reading/dashboard_replies.h"

namespace GameState {

using UI::UI_Page_Dashboard_Message;

void StateDashboard_Message::WireBack(UI_Page_Dashboard_Message& page) {
  if (page.topBar) page.topBar->onClose = BackOf(weak_from_this());
}

platform::Routine StateDashboard_Message::Fill(IGame&, UI_Page_Dashboard_Message& page) {
  auto param = std::dynamic_pointer_cast<DashboardStoryStateParam>(StateParam);
  // Without the parameter there is no book to ask for, so no request goes out and SetData is not
  // called.
  if (!param) co_return;
  const int32_t bookKey = param->book_key;
  const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqDashboard_StoryMessageList, bookKey, 1,
                                                               UI_Page_Dashboard_Message::kPageSize);
  if (!uiDashboard()) co_return;
  const auto list = Accepted(answer);
  page.SetData(bookKey, list ? std::optional(list->whisper.data) : std::nullopt);
}

// Every way back to this screen is a pop, which shows the page through OnResume.
void StateDashboard_Message::Resume() { Debug::LogError("StateDashboard_Message - Resume is not supported"); }

}  // namespace GameState
