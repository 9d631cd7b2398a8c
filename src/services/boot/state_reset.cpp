#include "services/boot/state_reset.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/host/main_scene.h"
#include "app/views/ui_top_fade_in_out.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene_manager.h"

namespace GameState {

namespace {

// The restart outlives the host that starts it, so it belongs to no owner and touches the old host only
// before the main scene is unloaded.
platform::Routine Restart(IGameUI* ui, IWorldStorage* storage) {
  if (auto* fade = ui->GetUI<UI::UI_Top_FadeInOut>()) {
    fade->SetColor(platform::Color::White());
    fade->Show();
    co_await fade->JobFadeOut(StateReset::kFadeSeconds);
  }
  // The services tear down in this order, so nothing reads a table or a bundle that has already gone.
  HttpConnector::UnInitialize();
  TxtMgr::Clear();
  AssetInfo::Instance().Unload();
  AssetManager::Instance().UnloadAssetBundleInfo();
  AssetManager::Instance().UnloadAllAssetBundles(true);
  DataManager::Instance().ClearAll();
  if (storage) storage->DestroyAll();

  platform::Runtime& runtime = platform::Runtime::Instance();
  co_await runtime.scenes().LoadSceneAsync(MainScene::kResetSceneName);
  runtime.CollectGarbage();
  platform::SecondsRealtime wait{StateReset::kReloadWaitSeconds};
  co_await wait;
  co_await runtime.scenes().LoadSceneAsync(MainScene::kSceneName);
}

}  // namespace

void StateReset::Init(IGame& game) {
  AbstractGameState::Init(game);
  auto* ui = dynamic_cast<IGameUI*>(&game);
  if (!ui) return;
  platform::AmbientOwner::Scope ownerless{platform::OwnerRef{}};
  platform::Runtime::Instance().scheduler().Start(Restart(ui, game.GetWorld<IWorldStorage>()), nullptr);
}

platform::Routine StateReset::OnResume() {
  Debug::LogError("StateReset.OnResume is not implemented: the state is entered only with a plain change");
  co_return;
}

platform::Routine StateReset::OnLoad(IGame& /*game*/) {
  Debug::LogError("StateReset.OnLoad is not implemented: the state is entered only with a plain change");
  co_return;
}

void StateReset::Dispose() {
  AbstractGameState::Dispose();
  disposed = true;
}

}  // namespace GameState
