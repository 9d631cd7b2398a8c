#include "reading/state_dashboard_message.h"

#include <optional>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_world.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "reading/dashboard_replies.h"

namespace GameState {

using UI::UI_Page_Dashboard_Message;

platform::Routine StateDashboard_Message::OnLoad(IGame& game) {
  Set(game);
  ErrorWhenLoad = 0;
  // Only a writer's session has figures: without one every request would be answered by the session-lost popup
  // alone and the load would never end.
  if (!iUser || !iUser->HasToken()) {
    ErrorWhenLoad = kNoSession;
    co_return;
  }
  LoadCover cover(iUI);
  co_await page_.Acquire(iUI, UI::ETweenDirection::Right_Left, [this](UI_Page_Dashboard_Message& page) {
    if (page.topBar) page.topBar->onClose = BackOf(weak_from_this());
  });
  UI_Page_Dashboard_Message* page = uiDashboard();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateDashboard_Message - UI_Page_Dashboard_Message is missing!");
    co_return;
  }
  page->Show();
  if (auto param = std::dynamic_pointer_cast<DashboardStoryStateParam>(StateParam)) {
    const int32_t bookKey = param->book_key;
    const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqDashboard_StoryMessageList, bookKey,
                                                                 1, UI_Page_Dashboard_Message::kPageSize);
    if (!uiDashboard()) co_return;
    const auto list = Accepted(answer);
    page->SetData(bookKey, list ? std::optional(list->whisper.data) : std::nullopt);
  }
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
  StateParam.reset();
}

// Every way back to this screen is a pop, which shows the page through OnResume.
void StateDashboard_Message::Resume() { Debug::LogError("StateDashboard_Message - Resume is not supported"); }

}  // namespace GameState
