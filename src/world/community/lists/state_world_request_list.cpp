/*
 * Shows the user's join requests, sending the request for page 1 and sliding the page in without
 * waiting for the reply. Both the reply and a failed request end in OnFirstPage, which fills the
 * page or leaves it empty. The page must be set on the state before the request goes out, since
 * OnFirstPage finds it there.
 */
#include "world/community/lists/state_world_request_list.h"

#include <memory>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "net/service_requests.h"
#include "platform/log/debug.h"
#include "world/community/lists/ui_page_world_request_list.h"
#include "world/community/pop_to_parent.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_World_RequestList;

// The cast is unchecked: it relies on OnLoad setting only this page class.
UI_Page_World_RequestList* StateWorldRequestList::uiPageWorldRequestList() const {
  return static_cast<UI_Page_World_RequestList*>(uiOwn());
}

void StateWorldRequestList::Resume() { ReshowOwnPage(); }

platform::Routine StateWorldRequestList::OnLoad(IGame& game) {
  Set(game);
  UI_Page_World_RequestList* page = iUI ? iUI->GetUI<UI_Page_World_RequestList>() : nullptr;
  // Set even when null, so uiPageWorldRequestList then gives null as well.
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateWorldRequestList - UI_Page_World_RequestList is missing!");
    co_return;
  }
  if (page->TopBar()) page->TopBar()->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  if (HasCmd(StateParam, FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
  // The first page comes while the page slides in; its reply reaches nothing once the screen is gone.
  ServiceRequests::ReqMyWorldMemberList(
      1, UI_Page_World_RequestList::kPageSize,
      platform::BindToOwner<const MyWorldMemberList_Ack&>(
          Ref(), [this](const MyWorldMemberList_Ack& ack) { OnFirstPage(&ack); }),
      platform::BindToOwner<const Http_Ack_Error&>(Ref(), [this](const Http_Ack_Error&) { OnFirstPage(nullptr); }));
  page->Show();
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
  StateParam.reset();
}

// A null reply stands for a request that failed. Code 6 gives an empty list and the error popup,
// null only the empty list.
void StateWorldRequestList::OnFirstPage(const MyWorldMemberList_Ack* reply) {
  UI_Page_World_RequestList* page = uiPageWorldRequestList();
  if (!page) return;
  page->Show();
  const bool ok = reply && reply->result.err == 0;
  // A refused or failed first page shows the list empty; a refusal also says why.
  page->SetData(ok ? reply->worldlist.data : std::vector<MyWorldMemberHistoryStructure>{});
  if (reply && !ok && iUI) iUI->HandleCommonError(reply->result.err);
}

void StateWorldRequestList::OnClickBack() { PopToParent(*this, iGameState); }

platform::Routine StateWorldRequestList::OnEndPopState() {
  // Without a page there is nothing to slide out.
  if (UI_Page_World_RequestList* page = uiPageWorldRequestList()) co_await page->PlayReverse_TP(false);
}

}  // namespace GameState
