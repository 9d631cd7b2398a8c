/*
 * Loads a world's members into a UI_Page_World_Members and brings the list up to date when it is
 * pulled or returned to. OnLoad serves both the first entry and a reload: it takes over the
 * opener's parameter, asks for the first page and keeps the accepted answer. A RefreshMessage just
 * sets a flag that OnResume turns into a reload, while a ReloadMessage starts one at once. After
 * each wait the page is fetched again through uiPageMembers(), since it may have been destroyed
 * meanwhile.
 */
#include "world/community/members/state_world_members.h"

#include <memory>
#include <optional>
#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/states/state_messages.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "world/community/members/ui_page_world_members.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_World_Members;

namespace {

// A reload of a state that may be gone by the time it starts.
platform::Routine ReloadOf(std::weak_ptr<AbstractGameState> weak) {
  // Held until Reload() ends, so the state stays alive through it.
  std::shared_ptr<AbstractGameState> self = weak.lock();
  if (self) co_await self->Reload();
}

}  // namespace

UI_Page_World_Members* StateWorldMembers::uiPageMembers() const {
  // uiPage is a plain pointer that doesn't notice when its page goes, so it is given out only
  // while uiPageObject still has an object that isn't about to be destroyed.
  platform::GameObject* go = uiPageObject.get();
  return go && !go->destroyPending() ? uiPage : nullptr;
}

void StateWorldMembers::SetOwnUI() {
  AbstractGameState::SetOwnUI();
  SetUiOwn(uiPageMembers());
}

void StateWorldMembers::Pause() { HideUI(); }

void StateWorldMembers::Resume() {
  if (UI_Page_World_Members* page = uiPageMembers()) page->Show();
}

platform::Routine StateWorldMembers::AcquirePage() {
  if (!iUI) co_return;
  uiPage = co_await iUI->GetUIAsyc<UI_Page_World_Members>();
  uiPageObject = uiPage ? &uiPage->gameObject() : nullptr;
  SetUiOwn(uiPage);
  if (!uiPage) co_return;
  if (UI::UI_Contents_MainMenuBar* bar = uiPage->TopBar())
    bar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  // Set here and not in OnLoad, so that a page rebuilt by OnResume gets both handlers too.
  uiPage->onTransferred = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
}

void StateWorldMembers::Uninit() {
  // From here on a refusal that is still on its way is no longer shown.
  isFront = false;
  AbstractGameState::Uninit();
}

platform::Routine StateWorldMembers::OnLoad(IGame& game) {
  Set(game);
  isFront = true;
  if (!uiPageMembers()) co_await AcquirePage();
  UI_Page_World_Members* page = uiPageMembers();
  if (!page) {
    Debug::LogError("StateWorldMembers - UI_Page_World_Members is missing!");
    co_return;
  }
  cachedStateParam = StateParam;
  if (HasCmd(StateParam, FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
  const bool reload = IsReloading();
  // Shown whatever the answer, so that its entry tween plays and the load ends.
  page->Show();
  if (auto param = std::dynamic_pointer_cast<WorldMembersStateParam>(StateParam)) {
    worldKey = param->worldKey;
    world_type_for_GA = param->world_type_for_ga;
    role = param->role;
    page->worldTitle = param->world_title;
    // A reload keeps the page in place, as it ends with CompleteReload() and not with the entry
    // tween.
    if (!reload && !HasCmd(StateParam, STOP_TWEENING)) page->SetToTweenStartPosition(ETweenDirection::Right_Left);
    const auto answer = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldMembers, worldKey, 1,
                                                                 UI_Page_World_Members::kPageSize);
    page = uiPageMembers();
    if (!page) co_return;
    if (answer.ok() && answer.reply->result.err == 0) {
      // Only an accepted first page is kept. A refusal leaves the former one, and OnResume can
      // still rebuild the page from it.
      cachedWorldMembers_ack = *answer.reply;
      page->Clear();
      page->SetData(IsOwner(), *answer.reply, worldKey, world_type_for_GA);
    } else if (answer.ok() && iUI && isFront) {
      // A refused list stays as it was, and says why; a screen on its way out says nothing.
      iUI->HandleCommonError(answer.reply->result.err);
    }
  }
  if (reload)
    page->CompleteReload();
  else
    co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

platform::Routine StateWorldMembers::OnResume() {
  isFront = true;
  if (shouldRefresh) {
    // Cleared before the reload, so that a message arriving during it is kept for the next return.
    shouldRefresh = false;
    co_await Reload();
    co_return;
  }
  if (iUI) iUI->HideLoadingUI();
  if (UI_Page_World_Members* page = uiPageMembers()) {
    page->Show();
    co_return;
  }
  // The page went while the screen was hidden: rebuilt from the last first page, with no request.
  co_await AcquirePage();
  UI_Page_World_Members* page = uiPageMembers();
  if (!page) co_return;
  page->Show();
  if (auto param = std::dynamic_pointer_cast<WorldMembersStateParam>(cachedStateParam))
    page->worldTitle = param->world_title;
  // Empty when no first page has been accepted yet; the rebuilt page is then shown without data.
  if (cachedWorldMembers_ack) page->SetData(IsOwner(), *cachedWorldMembers_ack, worldKey, world_type_for_GA);
  co_await page->Play_TP(ETweenDirection::None, kEntryTweenSeconds, false);
}

void StateWorldMembers::OnReceiveMessage(const AbstractStateMessage& message) {
  if (const auto* refresh = dynamic_cast<const RefreshMessage*>(&message)) {
    if (refresh->target == eRefreshType::WorldMembers) shouldRefresh = true;
    return;
  }
  if (const auto* reload = dynamic_cast<const ReloadMessage*>(&message)) {
    if (reload->target == eReloadTarget::WorldMembers && uiPageMembers() && iUI)
      iUI->SurrogateMono().StartRoutine(ReloadOf(weak_from_this()));
  }
}

void StateWorldMembers::Dispose(bool disposing) {
  AbstractGameState::Dispose(disposing);
  uiPage = nullptr;
  uiPageObject = nullptr;
}

void StateWorldMembers::OnClickBack() {
  // A back tap or a finished transfer that comes when another state is in front is dropped.
  if (iGameState && !iGameState->IsCurrent(this)) return;
  Back();
}

}  // namespace GameState
