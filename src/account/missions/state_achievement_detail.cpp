/*
 * Drives the achievement page through opening and reloading. A first load takes the page from the
 * UI host, draws the records carried by the parameter and slides the page in. A reload message
 * instead runs RunReload, which leads back into OnLoad with IsReloading set; there a writer's
 * records are requested again, completed with placeholders and redrawn without a slide.
 */
#include "account/missions/state_achievement_detail.h"

#include <vector>

#include "account/missions/achievement_records.h"
#include "account/missions/ui_page_achievement_detail.h"
#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "content/config/user_prefs.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_Achievement_Detail;

void StateAchievementDetail::Init(IGame& game) {
  AbstractGameState::Init(game);
  // The page is looked up each time the predicate runs, because OnLoad takes it only after Init;
  // with no page or a hidden one the answer is false.
  SetBackKeyEvent([this] { return uiPage() && uiPage()->gameObject().activeInHierarchy(); });
}

void StateAchievementDetail::SetOwnUI() { SetUiOwn(uiPage()); }

void StateAchievementDetail::Resume() { ReshowOwnPage(); }

void StateAchievementDetail::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  const auto* reload = dynamic_cast<const ReloadMessage*>(&message);
  if (!reload || reload->target != eReloadTarget::AchievementDetail || !uiPage() || !game_) return;
  game_->SurrogateMono().StartRoutine(RunReload(weak_from_this()));
}

platform::Routine StateAchievementDetail::RunReload(std::weak_ptr<AbstractGameState> state) {
  // The weak pointer lets a state that is already gone end the routine quietly; once locked, self
  // keeps the state alive across the awaited reload.
  std::shared_ptr<AbstractGameState> self = state.lock();
  if (!self) co_return;
  co_await self->Reload();
}

platform::Routine StateAchievementDetail::OnLoad(IGame& game) {
  Set(game);
  game_ = &game;
  // Keeps the parameter available after StateParam is reset further down.
  if (StateParam) cachedStateParam = StateParam;
  if (!uiPage() && iUI) {
    page_.Take(iUI->GetUI<UI_Page_Achievement_Detail>());
    if (UI_Page_Achievement_Detail* page = uiPage()) {
      std::weak_ptr<AbstractGameState> weak = weak_from_this();
      // The page stores this callback, so it holds the state weakly and does nothing once the
      // state is gone.
      page->onClickBack = [weak] {
        if (auto self = weak.lock()) self->Back();
      };
      // Puts the page at the start of its slide before it is shown; the tween at the end of OnLoad
      // brings it in.
      page->SetToTweenStartPosition(ETweenDirection::Right_Left);
    }
  }
  UI_Page_Achievement_Detail* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateAchievementDetail - UI_Page_Achievement_Detail is missing!");
    co_return;
  }
  const bool reloading = IsReloading();
  auto param = std::dynamic_pointer_cast<AchievementDetailStateParam>(StateParam);
  StateParam.reset();
  page->Show();
  if (param) {
    if (!reloading) {
      page->SetData(param->mission_key, param->achievement_data);
    } else {
      const UserPrefs* user = iUser ? iUser->User() : nullptr;
      if (user && user->IsWriter()) {
        const auto answer =
            co_await HttpConnector::Instance().Await(&HomeRequests::ReqAchievementList, param->book_key);
        // The page may have been let go while the request was out, and the local pointer would not
        // tell.
        if (!uiPage()) co_return;
        if (answer.ok() && answer.reply->result.err == 0) {
          std::vector<AchievementStructure> records;
          for (const AchievementStructure& r : answer.reply->mission)
            if (r.book_key == param->book_key) records.push_back(r);
          // The placeholders need the book's name even when the answer holds no record of the
          // book. It is taken from the answer first, then from the records on the page, then from
          // those the state was opened with.
          const std::string bookName = !records.empty()                  ? records.front().book_nm
                                       : !page->datas.empty()            ? page->datas.front().book_nm
                                       : param->achievement_data.empty() ? std::string()
                                                                         : param->achievement_data.front().book_nm;
          AddMissingAchievementKinds(records, param->book_key, bookName);
          page->Reload(records);
        }
      }
      // Reached after a good answer, a refused one and for a reader who asked nothing, so the pull
      // indicator ends in each case.
      page->CompleteReload();
      co_return;
    }
  }
  if (!reloading) co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

}  // namespace GameState
