/*
 * Wraps the asset manager's atlases in a binder and turns an empty list into nullopt.
 */
#include "app/views/atlas_binder.h"

#include "content/assets/asset_manager.h"

std::optional<AtlasBinder> AtlasBinder::Load() {
  std::vector<std::shared_ptr<platform::SpriteAtlas>> atlases = AssetManager::Instance().LoadAtlasBinder();
  if (atlases.empty()) return std::nullopt;
  return AtlasBinder{std::move(atlases)};
}
