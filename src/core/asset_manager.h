#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/task.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

// Finds every template, sprite and atlas by its asset name: in the loaded bundles first, then
// among the resources embedded in the app.
class AssetManager {
 public:
  static AssetManager& Instance();

  static inline std::string ASSET_CDN_URL;
  static inline std::string DOWNLOAD_URL;

  // The resources that ship with the client.
  platform::TemplateRegistry& Embedded() { return embedded_; }
  void AddEmbeddedSprite(const std::string& name) { sprites_.insert(name); }
  void AddEmbeddedAtlas(std::shared_ptr<platform::SpriteAtlas> atlas) { atlases_.push_back(std::move(atlas)); }

  std::shared_ptr<const platform::ViewTemplate> LoadAsset(const std::string& name) const;
  // The same, delivered on a later frame as a download would be.
  platform::Task<std::shared_ptr<const platform::ViewTemplate>> LoadAssetAsync(const std::string& name) const;
  std::shared_ptr<platform::Sprite> LoadSprite(const std::string& name) const;
  std::shared_ptr<platform::Texture> LoadTexture(const std::string& name) const;
  // The atlases listed by the "AtlasBinder" asset, when there is one.
  std::vector<std::shared_ptr<platform::SpriteAtlas>> LoadAtlasBinder() const { return atlases_; }

 private:
  platform::TemplateRegistry embedded_;
  std::set<std::string> sprites_;
  std::vector<std::shared_ptr<platform::SpriteAtlas>> atlases_;
};
