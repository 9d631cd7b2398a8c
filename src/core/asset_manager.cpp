/*
 * Hands out templates, sprites and textures by name from the resources registered as embedded,
 * through one shared instance.
 */
#include "core/asset_manager.h"

#include "platform/runtime/runtime.h"

AssetManager& AssetManager::Instance() {
  static AssetManager instance;
  return instance;
}

std::shared_ptr<const platform::ViewTemplate> AssetManager::LoadAsset(const std::string& name) const {
  return embedded_.Find(name);
}

platform::Task<std::shared_ptr<const platform::ViewTemplate>> AssetManager::LoadAssetAsync(
    const std::string& name) const {
  platform::TaskSource<std::shared_ptr<const platform::ViewTemplate>> source;
  auto found = LoadAsset(name);
  // The lookup has already run; just its result is posted, so a template registered in between is
  // not picked up, and a missing one arrives as null.
  platform::Runtime::Instance().Post([source, found] { source.SetResult(found); });
  return source.GetTask();
}

std::shared_ptr<platform::Sprite> AssetManager::LoadSprite(const std::string& name) const {
  if (name.empty() || !sprites_.count(name)) return nullptr;
  return std::make_shared<platform::Sprite>(platform::Sprite{name});
}

std::shared_ptr<platform::Texture> AssetManager::LoadTexture(const std::string& name) const {
  // Textures are checked against the same set of names as sprites.
  if (name.empty() || !sprites_.count(name)) return nullptr;
  return std::make_shared<platform::Texture>(platform::Texture{name, 0, 0});
}
