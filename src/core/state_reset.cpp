#include "core/state_reset.h"

#include "core/asset_info.h"
#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/i_world.h"
#include "core/txt_mgr.h"
#include "net/http_connector.h"

namespace GameState {

void StateReset::Init(IGame& game) {
  AbstractGameState::Init(game);
  // The services tear down in this order, so nothing reads a table or a bundle that has already gone.
  HttpConnector::UnInitialize();
  TxtMgr::Clear();
  AssetInfo::Instance().Unload();
  AssetManager::Instance().UnloadAssetBundleInfo();
  AssetManager::Instance().UnloadAllAssetBundles(true);
  DataManager::Instance().ClearAll();
  if (auto* storage = game.GetWorld<IWorldStorage>()) storage->DestroyAll();
}

platform::Routine StateReset::OnLoad(IGame& game) {
  Set(game);
  co_return;
}

}  // namespace GameState
