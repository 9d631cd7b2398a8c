#include "testscenes/state_uitest.h"

#include "app/host/i_game.h"
#include "content/assets/asset_info.h"
#include "platform/log/debug.h"

namespace GameState {

namespace {
// What a state change that would run a loading routine gets: this screen has none.
constexpr int kNoLoadingRoutine = -1;
}  // namespace

void StateUITest::Init(IGame& game) {
  AbstractGameState::Init(game);
  if (!iUI || !iApp) return;
  // Not awaited by the host; the routine holds the screen only weakly, so a screen left early is never touched.
  game.SurrogateMono().StartRoutine(JobInit(weak_from_this(), *iUI, *iApp));
}

platform::Routine StateUITest::JobInit(std::weak_ptr<AbstractGameState> self, IGameUI& ui, IGameApplication& app) {
  AssetInfo& assetInfo = AssetInfo::Instance();
  assetInfo.Initialize(&app);
  co_await assetInfo.Load(ui);
  if (self.expired()) co_return;
  co_await app.DownloadContentsConfigTask();
  if (auto state = std::dynamic_pointer_cast<StateUITest>(self.lock())) state->isReady_ = true;
}

platform::Routine StateUITest::OnLoad(IGame& game) {
  Set(game);
  Debug::LogError("StateUITest has no loading routine: enter it with a plain change");
  ErrorWhenLoad = kNoLoadingRoutine;
  co_return;
}

platform::Routine StateUITest::OnResume() {
  Debug::LogError("StateUITest.OnResume is not supported");
  co_return;
}

}  // namespace GameState
