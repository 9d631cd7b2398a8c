#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"
#include "platform/scene/math.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

class IGameUI;

// Finds every template, texture and table by its asset name: among the resources embedded in the app
// (named by the resource list) or in the downloaded asset bundles (named by the bundle list). Downloads
// the manifest and the bundles through the on-disk bundle cache, so unchanged bundles are not fetched
// again, and keeps the loaded bundles for the run.
class AssetManager {
 public:
  // A new manager holds the data assets embedded at build time.
  AssetManager();
  static AssetManager& Instance();

  static inline std::string ASSET_CDN_URL;
  static inline std::string DOWNLOAD_URL;
  static inline std::string CDN_CHECK_URL;
  static inline std::string VERSION_CHECK_URL;
  static inline int TIME_OUT_INFO = 30;
  static inline int TIME_OUT_BUNDLE = 40;

  // The bundle asked for when a bundle-listed name names no bundle.
  static constexpr const char* kDefaultImageBundle = "images";

  // The resources that ship with the client. Everything registered here is named by the embedded
  // "ResourcesList", under the resource path "Resources/" + its name.
  platform::TemplateRegistry& Embedded() { return embedded_; }
  void AddEmbeddedSprite(const std::string& name) { sprites_.insert(name); }
  void AddEmbeddedAtlas(std::shared_ptr<platform::SpriteAtlas> atlas) { atlases_.push_back(std::move(atlas)); }
  void AddEmbeddedBytes(const std::string& name, std::string bytes) { embeddedBytes_[name] = std::move(bytes); }
  // The view classes compiled into the client that a bundle may deliver by name.
  platform::TemplateRegistry& BundleTemplates() { return bundleTemplates_; }
  // The embedded text asset "ResourcesList": asset name -> resource path, as JSON.
  std::optional<std::string> EmbeddedResourcesList() const;

  // Where downloaded bundles are kept between runs; without one every start downloads them all.
  // Writes still under way in the cache it replaces end first.
  void SetCacheFolder(const std::filesystem::path& folder) { cache_ = std::make_unique<platform::BundleCache>(folder); }
  // Waits for the cache writes still under way, for a reader of the cache folder that is not this manager.
  void FlushCacheWrites() {
    if (cache_) cache_->Flush();
  }

  // The manifest bundle of this app version and the bundles it lists.
  platform::Routine LoadAssetBundleInfo(IGameUI& iUI);
  // Loads every listed bundle not loaded yet, one at a time; onUpdate(count, index) before each.
  platform::Routine LoadAllAssetBundles(IGameUI& iUI, std::function<void(int count, int idx)> onUpdate = nullptr);
  void UnloadAssetBundleInfo();
  void UnloadAllAssetBundles(bool unloadAllLoadedObjects);

  // Whether the name lives in a bundle; resName is the bundle name or the resource path.
  bool GetAssetBundleName(const std::string& assetName, std::string& resName) const;

  // The template itself.
  std::shared_ptr<const platform::ViewTemplate> LoadAsset(const std::string& assetName) const;
  // A new copy of the template: at the template's own placement when position and rotation are both all
  // zero, otherwise at them.
  std::unique_ptr<platform::GameObject> LoadAsset(const std::string& assetName, platform::Vector3 position,
                                                  platform::Quaternion rotation) const;
  // A new copy attached under parent (detached when parent is null) with the template's local placement.
  platform::GameObject* LoadAsset(const std::string& assetName, platform::GameObject* parent,
                                  std::unique_ptr<platform::GameObject>* detached = nullptr) const;
  // The template, delivered on a later frame as an asynchronous load is.
  platform::Task<std::shared_ptr<const platform::ViewTemplate>> LoadAssetAsync(const std::string& assetName) const;
  // The bytes of a text or data asset.
  std::optional<std::string> LoadTextAsset(const std::string& assetName) const;
  std::shared_ptr<platform::Sprite> LoadSprite(const std::string& name) const;
  std::shared_ptr<platform::Texture> LoadTexture(const std::string& name) const;
  // The atlases listed by the "AtlasBinder" asset, when there is one.
  std::vector<std::shared_ptr<platform::SpriteAtlas>> LoadAtlasBinder() const { return atlases_; }

  // Bundle names in manifest order, and the names loaded so far in load order.
  const std::vector<std::string>& assetBundleInfoList() const { return assetBundleInfoList_; }
  const std::vector<std::string>& assetBundleList() const { return assetBundleList_; }
  bool HasManifest() const { return manifestBundle_ != nullptr; }

 private:
  // What a name resolved to: an embedded resource, an asset of a loaded bundle, or nothing.
  struct Found {
    bool embedded = false;
    std::string resName;
    platform::AssetKind kind = platform::AssetKind::Bytes;
    const platform::AssetBundle* bundle = nullptr;
  };
  std::optional<Found> Resolve(const std::string& assetName, bool async) const;
  const platform::AssetBundle* BundleWithTexture(const std::string& name) const;
  std::shared_ptr<const platform::ViewTemplate> TemplateOf(const std::string& assetName, const Found& f) const;
  platform::Routine JobLoadAssetBundleInfo(IGameUI& iUI);
  platform::Routine JobLoadAssetBundle(IGameUI& iUI, std::string name, std::string url, platform::Hash128 hash);

  platform::TemplateRegistry embedded_;
  platform::TemplateRegistry bundleTemplates_;
  std::set<std::string> sprites_;
  std::map<std::string, std::string> embeddedBytes_;
  std::vector<std::shared_ptr<platform::SpriteAtlas>> atlases_;
  std::unique_ptr<platform::BundleCache> cache_;

  std::unique_ptr<platform::AssetBundle> manifestBundle_;
  std::map<std::string, platform::Hash128> assetBundleInfo_;
  std::vector<std::string> assetBundleInfoList_;
  std::map<std::string, std::unique_ptr<platform::AssetBundle>> assetBundles_;
  std::vector<std::string> assetBundleList_;
  mutable std::map<std::string, std::weak_ptr<platform::Texture>> textures_;
};
