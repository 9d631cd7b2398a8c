/*
 * Shows a world's weekly ranking on a UI_Page_UserRanking, which OnLoad takes once and later loads
 * use again. On a first entry OnLoad starts LoadRanking beside the entry tween; on a reload it
 * waits for LoadRanking and then tells the page that the reload is complete. A ReloadMessage for
 * UserRank leads to Reload() through RunReload. LoadRanking holds the state weakly while a request
 * is out and looks it up again after each answer, so a late answer finds no screen to fill.
 */
#include "world/community/members/state_world_member_rank.h"

#include <optional>
#include <vector>

#include "app/host/i_world.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "world/community/members/ui_page_user_ranking.h"
#include "world/community/pop_to_parent.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_UserRanking;

void StateWorldMemberRank::SetOwnUI() { SetUiOwn(uiPage()); }

void StateWorldMemberRank::Resume() { ReshowOwnPage(); }

void StateWorldMemberRank::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  const auto* reload = dynamic_cast<const ReloadMessage*>(&message);
  // game_ is first set by OnLoad, so a message that comes before the first load is dropped here.
  if (!reload || reload->target != eReloadTarget::UserRank || !uiPage() || !game_) return;
  game_->SurrogateMono().StartRoutine(RunReload(weak_from_this()));
}

platform::Routine StateWorldMemberRank::RunReload(std::weak_ptr<AbstractGameState> state) {
  // The strong reference stays in the routine until Reload() has finished, so the state can't go
  // halfway through it.
  std::shared_ptr<AbstractGameState> self = state.lock();
  if (!self) co_return;
  co_await self->Reload();
}

platform::Routine StateWorldMemberRank::OnLoad(IGame& game) {
  Set(game);
  game_ = &game;
  if (StateParam) cachedStateParam = StateParam;
  if (!uiPage() && iUI) {
    page_.Take(iUI->GetUI<UI_Page_UserRanking>());
    if (UI_Page_UserRanking* page = uiPage()) {
      // Done just for a newly taken page; on a reload the page stays where it stands.
      page->SetToTweenStartPosition(ETweenDirection::Right_Left);
      page->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
    }
  }
  UI_Page_UserRanking* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateWorldMemberRank - UI_Page_UserRanking is missing!");
    co_return;
  }
  page->Show();
  auto param = std::dynamic_pointer_cast<WorldMemberRankStateParam>(StateParam);
  if (IsReloading()) {
    if (param) co_await LoadRanking(weak_from_this(), param);
    // Looked up again, as the page may have gone while the ranking was awaited.
    if (UI_Page_UserRanking* shown = uiPage()) shown->CompleteReload();
    co_return;
  }
  // The ranking fills while the page slides in, so that the screen can be left with a request still out.
  if (param) game.SurrogateMono().StartRoutine(LoadRanking(weak_from_this(), param));
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

platform::Routine StateWorldMemberRank::LoadRanking(std::weak_ptr<AbstractGameState> weak,
                                                    std::shared_ptr<WorldMemberRankStateParam> param) {
  const int32_t key = param->world_key;
  const auto ranks = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldWeeklyRank, key, 1,
                                                              UI_Page_UserRanking::kPageSize);
  auto self = std::static_pointer_cast<StateWorldMemberRank>(weak.lock());
  if (!self || self->Disposed() || !self->uiPage()) co_return;
  // A failed ranking shows the empty one and still asks for the own rank.
  if (ranks.ok() && ranks.reply->result.err == 0)
    self->uiPage()->SetData(key, ranks.reply->worldweekrank.data, param->textureWorldBg);
  else
    self->uiPage()->SetData(key, {}, param->textureWorldBg);
  if (!self->iUser || !self->iUser->HasToken()) {
    self->uiPage()->SetMyData(std::nullopt);
    co_return;
  }
  // Lets go of the state before the next wait, or this routine would keep a closed screen alive
  // until the answer came.
  self.reset();
  const auto mine = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldWeeklyMyRank, key);
  self = std::static_pointer_cast<StateWorldMemberRank>(weak.lock());
  if (!self || self->Disposed() || !self->uiPage()) co_return;
  if (mine.ok() && mine.reply->result.err == 0) {
    WorldMemberRankStructure entry = mine.reply->myworldweekranks;
    // The rank comes beside the record, not in it: a reply with rank 5 gives the entry rank_Mod 5.
    entry.rank_Mod = mine.reply->rank;
    self->uiPage()->SetMyData(entry);
  } else {
    self->uiPage()->SetMyData(std::nullopt);
  }
}

void StateWorldMemberRank::OnClickBack() { PopToParent(*this, iGameState); }

platform::Routine StateWorldMemberRank::OnEndPopState() {
  if (UI_Page_UserRanking* page = uiPage()) co_await page->PlayReverse_TP(false);
}

}  // namespace GameState
