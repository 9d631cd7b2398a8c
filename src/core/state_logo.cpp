/*
 * Fades in, then loads the bundle manifest, the bundles and the pools in turn while progress
 * climbs; Init fills the text and data tables through AssetManager.
 */
#include "core/state_logo.h"

#include "app/i_game.h"
#include "app/ui_top_fade_in_out.h"
#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/i_world.h"
#include "core/txt_mgr.h"

namespace GameState {

platform::Routine StateLogo::OnLoad(IGame& game) {
  AbstractGameState::Init(game);
  auto& ui = dynamic_cast<IGameUI&>(game);
  if (auto* fade = ui.GetUI<UI::UI_Top_FadeInOut>()) co_await fade->JobFadeIn(kFadeSeconds);
  ui.DestroyUI<UI::UI_Top_FadeInOut>();

  progress = 0;
  AssetManager& assets = AssetManager::Instance();
  co_await assets.LoadAssetBundleInfo(ui);
  progress += 0.1f;
  // The three stages weigh 0.1, 0.4 and 0.5, so progress ends near 1. With 4 bundles, each
  // callback adds 0.1; the count check avoids dividing by zero.
  co_await assets.LoadAllAssetBundles(ui, [this](int count, int) {
    if (count > 0) progress += 0.4f / static_cast<float>(count);
  });
  if (auto* storage = game.GetWorld<IWorldStorage>()) {
    co_await storage->CreatePoolAll([this](int total, int) {
      if (total > 0) progress += 0.5f / static_cast<float>(total);
    });
  }
}

void StateLogo::Init(IGame& game) {
  AbstractGameState::Init(game);
  auto source = [](const std::string& name) { return AssetManager::Instance().LoadTextAsset(name); };
  TxtMgr::Load(TxtMgr::CurrentLanguage(), source);
  DataManager::Instance().LoadAllData(source);
}

}  // namespace GameState
