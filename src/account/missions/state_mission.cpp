/*
 * Loads the mission page and keeps it filled. OnLoad serves both the first opening and a reload:
 * it takes the page, asks for the missions, then for a writer's achievements, and hands each
 * usable answer to the page. A ReloadMessage starts that path again through RunReload, while a
 * writer registration only marks the state for a later reload. game_ and the held page tie these
 * together: until OnLoad has set them, a ReloadMessage is dropped.
 */
#include "account/missions/state_mission.h"

#include <vector>

#include "account/missions/ui_page_mission.h"
#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "content/config/user_prefs.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_Mission;

namespace {

// The server's "nothing to list": the tab shows its empty form.
constexpr int kErrNothing = 1;

}  // namespace

void StateMission::SetOwnUI() { SetUiOwn(uiPage()); }

void StateMission::Resume() { ReshowOwnPage(); }

void StateMission::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  if (const auto* refresh = dynamic_cast<const RefreshMessage*>(&message)) {
    // A new writer has achievements to see once back here.
    if (refresh->target == eRefreshType::WriterRegist) SetNeedReload(true);
    return;
  }
  const auto* reload = dynamic_cast<const ReloadMessage*>(&message);
  if (!reload || reload->target != eReloadTarget::Mission || !uiPage() || !game_) return;
  game_->SurrogateMono().StartRoutine(RunReload(weak_from_this()));
}

// Static and handed a weak pointer, so a routine that starts after the state is gone ends at once.
// From then on self keeps the state alive until Reload finishes, even if the screen is popped
// meanwhile.
platform::Routine StateMission::RunReload(std::weak_ptr<AbstractGameState> state) {
  std::shared_ptr<AbstractGameState> self = state.lock();
  if (!self) co_return;
  co_await self->Reload();
}

platform::Routine StateMission::OnLoad(IGame& game) {
  Set(game);
  game_ = &game;
  if (StateParam) cachedStateParam = StateParam;
  if (!uiPage() && iUI) {
    page_.Take(iUI->GetUI<UI_Page_Mission>());
    if (UI_Page_Mission* page = uiPage()) {
      std::weak_ptr<AbstractGameState> weak = weak_from_this();
      page->onClickBack = [weak] {
        if (auto self = weak.lock()) self->Back();
      };
      page->SetToTweenStartPosition(ETweenDirection::Right_Left);
    }
  }
  UI_Page_Mission* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateMission - UI_Page_Mission is missing!");
    co_return;
  }
  const bool reloading = IsReloading();
  page->Show();
  if (!reloading) {
    auto param = std::dynamic_pointer_cast<MissionStateParam>(StateParam);
    tabIndex_ = param ? param->tabIndex : UI_Page_Mission::kTabMission;
  }
  StateParam.reset();

  HttpConnector& net = HttpConnector::Instance();
  const auto missions = co_await net.Await(&HomeRequests::ReqMissionList);
  // The page can be gone by the time the answer arrives, and the local pointer would then be
  // stale, so uiPage() is asked again after each request.
  if (!uiPage()) co_return;
  // Any other error, or a failed request, passes nothing on and leaves the page's rows as they
  // were.
  if (missions.ok() && missions.reply->result.err == kErrNothing)
    page->SetData_Mission({});
  else if (missions.ok() && missions.reply->result.err == 0)
    page->SetData_Mission(missions.reply->mission);

  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  if (user && user->IsWriter()) {
    page->HideRegisterWriter();
    const auto achievements = co_await net.Await(&HomeRequests::ReqAchievementList, 0);
    if (!uiPage()) co_return;
    if (achievements.ok() && achievements.reply->result.err == kErrNothing)
      page->SetData_Achievement({});
    else if (achievements.ok() && achievements.reply->result.err == 0)
      page->SetData_Achievement(achievements.reply->mission);
  } else {
    page->ActiveRegisterWriter_Achievement();
  }

  if (reloading) {
    page->CompleteReload();
    co_return;
  }
  page->FocusTab(tabIndex_);
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

}  // namespace GameState
