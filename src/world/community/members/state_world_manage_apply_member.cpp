#include "world/community/members/state_world_manage_apply_member.h"

#include <memory>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "platform/log/debug.h"
#include "world/community/members/apply_member_page.h"
#include "world/community/members/ui_page_world_manage_apply_member.h"
#include "world/community/pop_to_parent.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_World_Manage_ApplyMember;

UI_Page_World_Manage_ApplyMember* StateWorldManage_ApplyMember::uiPage() const {
  return static_cast<UI_Page_World_Manage_ApplyMember*>(uiOwn());
}

platform::Routine StateWorldManage_ApplyMember::OnLoad(IGame& game) {
  Set(game);
  UI_Page_World_Manage_ApplyMember* page = iUI ? iUI->GetUI<UI_Page_World_Manage_ApplyMember>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateWorldManage_ApplyMember - UI_Page_World_Manage_ApplyMember is missing!");
    co_return;
  }
  if (page->TopBar()) page->TopBar()->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  if (HasCmd(StateParam, FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
  // The page shows even without its parameter, so that its entry tween ends and the change with it.
  page->SetToTweenStartPosition(ETweenDirection::Right_Left);
  page->Show();
  if (auto param = std::dynamic_pointer_cast<WorldCommonStateParam>(StateParam)) {
    page->SetData(param->worldKey, param->worldTitle, param->world_type_for_ga);
    // A guest has no world to manage, and asking would end in the session-lost popup and answers that never come:
    // the lists stay empty.
    if (iUser && iUser->HasToken()) co_await LoadFirstPages(param->worldKey);
    page = uiPage();
    if (!page) co_return;
    page->Show1stTab();
  }
  // The parameter stays: the screen is never reloaded, and the routes that opened it read it back.
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

platform::Routine StateWorldManage_ApplyMember::LoadFirstPages(int32_t worldKey) {
  // Both first pages go out at once; the queue answers them in this order.
  platform::Task<ApplyMemberPage> progressTask = FetchApplyMemberPage(true, worldKey, 1);
  platform::Task<ApplyMemberPage> completeTask = FetchApplyMemberPage(false, worldKey, 1);
  const ApplyMemberPage progress = co_await progressTask;
  const ApplyMemberPage complete = co_await completeTask;
  UI_Page_World_Manage_ApplyMember* page = uiPage();
  if (!page) co_return;
  // A refused list stays without rows and without paging; the refusal is told once.
  if (progress.ok()) page->SetProgressData(progress.rows);
  if (complete.ok()) page->SetCompleteData(complete.rows);
  const ApplyMemberPage& refused = !progress.ok() && progress.replied ? progress : complete;
  if (refused.replied && !refused.ok() && iUI) iUI->HandleCommonError(refused.err);
}

void StateWorldManage_ApplyMember::Pause() { AbstractGameState::Pause(); }

void StateWorldManage_ApplyMember::Resume() { ReshowOwnPage(); }

void StateWorldManage_ApplyMember::OnClickBack() { PopToParent(*this, iGameState); }

platform::Routine StateWorldManage_ApplyMember::OnEndPopState() {
  if (UI_Page_World_Manage_ApplyMember* page = uiPage()) co_await page->PlayReverse_TP(false);
}

}  // namespace GameState
