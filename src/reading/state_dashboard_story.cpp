/*
 * Opens and fills the dashboard of one book. OnLoad checks the session and the book, gets the
 * page, fills it one request at a time and plays the entrance tween last, when the blocks have
 * their data. The book, its rating and its newest messages report a failure through
 * HandleCommonError; the statistics and characters after them only do without their data. In
 * neither case does the load stop, but it does end quietly once uiDashboard() is null after a
 * wait.
 */
#include "reading/state_dashboard_story.h"

#include <optional>
#include <vector>

#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/routine.h"
#include "reading/dashboard_replies.h"
#include "reading/ui_contents_dashboard_message.h"
#include "reading/ui_contents_dashboard_story.h"
#include "reading/ui_contents_main_menu_bar_dashboard.h"
#include "reading/ui_contents_unit_character.h"
#include "reading/ui_contents_unit_research.h"

namespace GameState {

using UI::UI_Page_Dashboard_Story;

namespace {

constexpr int kAge = 1;
constexpr int kGender = 2;
constexpr int kTime = 3;

// The code of a refused or failed answer; 0 when it came without error.
template <class Answer>
int ErrorOf(const Answer& answer) {
  // A failure must not look like success, so one without a code, or with code 0, becomes -1. Hence
  // 0 also tells the caller that reply may be read.
  if (!answer.ok()) return answer.error && answer.error->result_code != 0 ? answer.error->result_code : -1;
  return answer.reply->result.err;
}

}  // namespace

platform::Routine StateDashboard_Story::OnLoad(IGame& game) {
  Set(game);
  // Cleared first, so that a code from an earlier load does not survive into this one.
  ErrorWhenLoad = 0;
  // Only a writer's session has figures: without one every request would be answered by the session-lost popup
  // alone and the load would never end.
  if (!iUser || !iUser->HasToken()) {
    ErrorWhenLoad = kNoSession;
    co_return;
  }
  auto param = std::dynamic_pointer_cast<DashboardStoryStateParam>(StateParam);
  if (!param) {
    Debug::LogError("StateDashboard_Story - opened without its book");
    ErrorWhenLoad = kNoBook;
    co_return;
  }
  const int32_t bookKey = param->book_key;
  // Lives in the routine's frame, so it is destroyed on each way out from here on, early returns
  // included.
  LoadCover cover(iUI);
  // The back button is wired while the page is being acquired, before the first request; the state
  // goes in as a weak reference, so this adds no owner to it.
  co_await page_.Acquire(iUI, UI::ETweenDirection::Right_Left, [this](UI_Page_Dashboard_Story& page) {
    if (page.topBar) page.topBar->onClickBack = BackOf(weak_from_this());
  });
  UI_Page_Dashboard_Story* page = uiDashboard();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateDashboard_Story - UI_Page_Dashboard_Story is missing!");
    co_return;
  }
  page->Show();
  UI::UI_ContentsUnit_Research* research = page->contentsResearch;
  if (research) research->SetTitle(TxtMgr::Get("Dashboard_Research_10"));
  co_await platform::NextFrame();
  // The page pointer was taken before the wait and may be stale, so the state is asked again, here
  // and after every request below.
  if (!uiDashboard()) co_return;

  HttpConnector& http = HttpConnector::Instance();

  const auto book = co_await http.Await(&ReadingRequests::ReqBookPage, bookKey);
  if (!uiDashboard()) co_return;
  if (const int err = ErrorOf(book)) {
    game.HandleCommonError(err);
  } else {
    if (page->contentsStory) page->contentsStory->SetData(*book.reply);
    // The banner belongs to the page itself and is set even when the story block is absent.
    page->SetTopBanner(book.reply->book);
  }
  const auto rating = co_await http.Await(&BookRequests::ReqDashboard_StoryRating, bookKey);
  if (!uiDashboard()) co_return;
  if (const int err = ErrorOf(rating))
    game.HandleCommonError(err);
  else if (page->contentsStory)
    page->contentsStory->SetRating(rating.reply->chapter_rated);
  const auto messages = co_await http.Await(&BookRequests::ReqDashboard_StoryMessageList, bookKey, 1, kNewestMessages);
  if (!uiDashboard()) co_return;
  // An error is handed to the game and the load goes on; the message block is then not set at all,
  // rather than set to empty.
  if (const int err = ErrorOf(messages))
    game.HandleCommonError(err);
  else if (page->contentsMessage)
    page->contentsMessage->SetData(bookKey, messages.reply->whisper.data);

  const auto age = co_await http.Await(&BookRequests::ReqDashboard_StoryStatistics_Single, kAge, bookKey);
  if (!uiDashboard()) co_return;
  // From here on refusals are no longer handed to HandleCommonError; the block just receives the
  // empty result.
  if (research) research->SetAge(Accepted(age));
  const auto gender = co_await http.Await(&BookRequests::ReqDashboard_StoryStatistics_Multi, kGender, bookKey);
  if (!uiDashboard()) co_return;
  if (research) {
    const auto groups = Accepted(gender);
    research->SetGender(groups ? std::optional(groups->sts) : std::nullopt);
  }
  const auto time = co_await http.Await(&BookRequests::ReqDashboard_StoryStatistics_Single, kTime, bookKey);
  if (!uiDashboard()) co_return;
  if (research) research->SetTime(Accepted(time));
  const auto view = co_await http.Await(&BookRequests::ReqDashboard_StoryStatistics_View, bookKey);
  if (!uiDashboard()) co_return;
  // A refused stage statistic leaves the bars as they were.
  if (const auto stages = Accepted(view); stages && research) research->SetView(stages->sts);
  const auto characters = co_await http.Await(&BookRequests::ReqDashboard_StoryPopularCharacter, bookKey);
  if (!uiDashboard()) co_return;
  if (page->contentsCharacter) {
    const auto liked = Accepted(characters);
    page->contentsCharacter->SetData(liked ? std::optional(liked->chapter_plot) : std::nullopt, true);
  }

  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
  // Dropped only after a complete load. The requests above do not depend on it, as they use the
  // copied bookKey.
  StateParam.reset();
}

// Every way back to this screen is a pop, which shows the page through OnResume.
void StateDashboard_Story::Resume() { Debug::LogError("StateDashboard_Story - Resume is not supported"); }

}  // namespace GameState
