/*
 * Loads the level page with two requests in turn, the user's own level and then the first page of
 * world levels, and fills it from whichever replies succeed. A reload message runs the load again
 * on the same page, without the entry slide.
 */
#include "account/levels/state_level_detail.h"

#include <vector>

#include "account/levels/ui_page_level_detail.h"
#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "net/http_connector.h"
#include "net/service_requests.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::UI_Page_LevelDetail;

UI_Page_LevelDetail* StateLevelDetail::uiPageLevelDetail() const { return static_cast<UI_Page_LevelDetail*>(uiOwn()); }

platform::Routine StateLevelDetail::OnLoad(IGame& game) {
  Set(game);
  ErrorWhenLoad = 0;
  if (!iUser || !iUser->HasToken()) {
    ErrorWhenLoad = kNoSession;
    co_return;
  }
  if (StateParam) SetCachedStateParam(StateParam);
  // A reload finds the page already set, so the page is fetched and its back handler bound only
  // once.
  if (!uiPageLevelDetail()) {
    auto* created = iUI ? iUI->GetUI<UI_Page_LevelDetail>() : nullptr;
    SetUiOwn(created);
    if (created) created->onClickBack = platform::BindToOwner<>(Ref(), [this] { Back(); });
  }
  UI_Page_LevelDetail* page = uiPageLevelDetail();
  if (!page) {
    Debug::LogError("StateLevelDetail - UI_Page_LevelDetail is missing!");
    co_return;
  }
  if (HasCmd(StateParam, FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
  // With the param dropped, a later pass without a new one keeps the cached param and the page's
  // place among its siblings.
  StateParam.reset();
  // The page can be destroyed while a request is out, so this reference is tested after each one
  // before the page is touched.
  const platform::ObjectRef pageObject(&page->gameObject());

  const auto level = co_await HttpConnector::Instance().Await(&ServiceRequests::ReqMyUserLevel);
  if (!pageObject) co_return;
  if (level.ok() && level.reply->result.err == 0) page->SetData(level.reply->userlist);

  const auto worlds =
      co_await HttpConnector::Instance().Await(&ServiceRequests::ReqMyWorldLevel, 1, UI_Page_LevelDetail::kPageSize);
  if (!pageObject) co_return;
  // The page shows whatever the first page answered, so that a refused list does not strand the user on a hidden
  // screen; a refused list is left as it was.
  page->Show();
  if (worlds.ok() && worlds.reply->result.err == 0) page->SetData(worlds.reply->worldlist.data);

  if (IsReloading()) {
    page->CompleteReload();
    co_return;
  }
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateLevelDetail::Resume() { ReshowOwnPage(); }

void StateLevelDetail::Back() {
  // The back button and the back key can both fire in one frame: only the first one leaves.
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  // The exit slide is started later by the pop, so the state is held weakly; if it is gone, an
  // empty routine is returned.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kPopCmd), [weak]() -> platform::Routine {
    if (auto self = std::static_pointer_cast<StateLevelDetail>(weak.lock()))
      if (UI_Page_LevelDetail* page = self->uiPageLevelDetail()) return page->PlayReverse_TP(false);
    return platform::Routine();
  });
}

void StateLevelDetail::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  const auto* reload = dynamic_cast<const ReloadMessage*>(&message);
  if (!reload || reload->target != eReloadTarget::LevelDetail || !uiPageLevelDetail() || !Game()) return;
  Game()->SurrogateMono().StartRoutine(RunReload(weak_from_this()));
}

platform::Routine StateLevelDetail::RunReload(std::weak_ptr<AbstractGameState> state) {
  // This strong reference lives in the coroutine's frame and keeps the state alive while its own
  // Reload is suspended.
  std::shared_ptr<AbstractGameState> self = state.lock();
  if (!self) co_return;
  co_await self->Reload();
}

}  // namespace GameState
