/*
 * Runs the screen on which submitted pages are reviewed, from its opening to its slide out.
 * Loading shows the page first and starts a separate routine that fetches the waiting list and
 * then the decided one, so the entry tween doesn't wait for the network. Decisions arrive as state
 * messages: a visible page takes them at once, a hidden one gets them from the held copy when it
 * shows again.
 */
#include "world/community/members/state_world_manage_apply_detail.h"

#include <memory>

#include "app/host/i_world.h"
#include "net/world_manage_requests.h"
#include "platform/log/debug.h"
#include "world/community/members/ui_page_world_manage_apply_detail.h"
#include "world/community/pop_to_parent.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_World_Manage_ApplyDetail;

platform::Routine StateWorldManage_ApplyDetail::OnLoad(IGame& game) {
  Set(game);
  // The page is taken and its back button bound just once; a later load finds it held.
  if (!uiPage() && iUI) {
    page_.Take(iUI->GetUI<UI_Page_World_Manage_ApplyDetail>());
    if (UI_Page_World_Manage_ApplyDetail* page = uiPage())
      page->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  }
  UI_Page_World_Manage_ApplyDetail* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateWorldManage_ApplyDetail - UI_Page_World_Manage_ApplyDetail is missing!");
    co_return;
  }
  if (HasCmd(StateParam, FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
  // The page shows even without its parameter, so that its entry tween ends and the change with it.
  page->SetToTweenStartPosition(ETweenDirection::Right_Left);
  page->Show();
  if (auto param = std::dynamic_pointer_cast<WorldCommonStateParam>(StateParam)) {
    page->SetData(param->worldKey, param->worldTitle, param->world_type_for_ga);
    page->Show1stTab();
    // A guest has no lists to review: asking would end in the sign-in loss popup and an answer that never comes.
    // The lists fill while the page slides in, so that the screen can be left with a request still out.
    if (iUser && iUser->HasToken()) game.SurrogateMono().StartRoutine(LoadLists(weak_from_this(), param->worldKey));
  }
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

// Holds the state only weakly, since the routine can outlive the screen. After each wait it must
// lock again and check that state and page are still there.
platform::Routine StateWorldManage_ApplyDetail::LoadLists(std::weak_ptr<AbstractGameState> weak, int32_t worldKey) {
  const int32_t size = UI_Page_World_Manage_ApplyDetail::kPageSize;
  const auto progress =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldDetailProgress, worldKey, 1, size);
  auto self = std::static_pointer_cast<StateWorldManage_ApplyDetail>(weak.lock());
  if (!self || self->Disposed() || !self->uiPage()) co_return;
  // A refusal goes to the common error popup and the second list is still asked for. A request
  // that got no reply leaves the list untouched and opens no popup here.
  if (progress.ok() && progress.reply->result.err == 0)
    self->uiPage()->SetProgressData(progress.reply->world_detail.data);
  else if (progress.ok() && self->iUI)
    self->iUI->HandleCommonError(progress.reply->result.err);
  // Without this the routine would keep the state alive during the second request.
  self.reset();
  const auto complete =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldDetailCompleted, worldKey, 1, size);
  self = std::static_pointer_cast<StateWorldManage_ApplyDetail>(weak.lock());
  if (!self || self->Disposed() || !self->uiPage()) co_return;
  if (complete.ok() && complete.reply->result.err == 0)
    self->uiPage()->SetCompleteData(complete.reply->world_detail.data);
  else if (complete.ok() && self->iUI)
    self->iUI->HandleCommonError(complete.reply->result.err);
}

void StateWorldManage_ApplyDetail::Pause() { HideUI(); }

void StateWorldManage_ApplyDetail::Resume() { ShowAndApplyHeld(); }

platform::Routine StateWorldManage_ApplyDetail::OnResume() {
  co_await AbstractGameState::OnResume();
  ShowAndApplyHeld();
}

void StateWorldManage_ApplyDetail::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  const auto* result = dynamic_cast<const WorlCategoryResultMessage*>(&message);
  UI_Page_World_Manage_ApplyDetail* page = uiPage();
  if (!result || !page) return;
  if (page->gameObject().activeInHierarchy()) {
    page->SetUnitResult(result->worldListDetailKey, result->isAccept);
    return;
  }
  // Rows never change while hidden: the decision lands when the page shows again.
  heldResult = *result;
  needRefreshUnit = true;
}

// Called from both Resume and OnResume. The first call clears the held result, so the second only
// shows the page and the decision isn't applied twice.
void StateWorldManage_ApplyDetail::ShowAndApplyHeld() {
  UI_Page_World_Manage_ApplyDetail* page = uiPage();
  if (!page) return;
  page->Show();
  if (needRefreshUnit && heldResult) page->SetUnitResult(heldResult->worldListDetailKey, heldResult->isAccept);
  heldResult.reset();
  needRefreshUnit = false;
}

void StateWorldManage_ApplyDetail::OnClickBack() { PopToParent(*this, iGameState); }

// Sliding out is part of the pop, which waits for the tween.
platform::Routine StateWorldManage_ApplyDetail::OnEndPopState() {
  if (UI_Page_World_Manage_ApplyDetail* page = uiPage()) co_await page->PlayReverse_TP(false);
}

}  // namespace GameState
