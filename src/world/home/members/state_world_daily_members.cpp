/*
 * Loads the attendance screen as one routine: acquire the page, show it, ask the first page of
 * members, hand the reply over, then slide the page in. The back button is wired while the page is
 * acquired, and the cover is a local of the routine, so it spans both the request and the tween.
 */
#include "world/home/members/state_world_daily_members.h"

#include <memory>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "net/world_manage_requests.h"
#include "platform/log/debug.h"
#include "world/home/members/ui_page_world_daily_members.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_World_Daily_Members;

void StateWorldDailyMembers::SetOwnUI() { SetUiOwn(uiPage()); }

void StateWorldDailyMembers::Resume() { ReshowOwnPage(); }

platform::Routine StateWorldDailyMembers::OnLoad(IGame& game) {
  Set(game);
  LoadCover cover(iUI);
  co_await page_.Acquire(iUI, ETweenDirection::Right_Left, [this](UI_Page_World_Daily_Members& page) {
    if (page.mainTopBar) page.mainTopBar->onClickClose = BackOf(weak_from_this());
  });
  UI_Page_World_Daily_Members* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateWorldDailyMembers - UI_Page_World_Daily_Members is missing!");
    co_return;
  }
  page->Show();
  if (auto param = std::dynamic_pointer_cast<WorldCommonStateParam>(StateParam)) {
    const int32_t worldKey = param->worldKey;
    const auto answer = co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldAttendUserList, worldKey,
                                                                 1, UI_Page_World_Daily_Members::kPageSize);
    // The page can go away while the request is out, and `page` is a raw pointer taken before the
    // wait, so the owner is asked again before it is used.
    if (!uiPage()) co_return;
    // A refused or failed first page leaves the list empty.
    if (answer.ok() && answer.reply->result.err == 0) page->SetData(worldKey, *answer.reply);
  }
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
  StateParam.reset();
}

}  // namespace GameState
