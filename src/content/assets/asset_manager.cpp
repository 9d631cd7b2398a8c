/*
 * Finds assets by name in the embedded stores or in downloaded bundles, and downloads those
 * bundles. Names go through AssetInfo's two lists in Resolve, which the template and text loaders
 * share; sprites and textures skip it and search the embedded pictures and loaded bundles
 * directly. For bundles, LoadAssetBundleInfo must run first: it fills the name and hash tables
 * from the manifest, and LoadAllAssetBundles then works through them using the cache or the
 * network. Both need DOWNLOAD_URL, which AssetInfo sets from the app configuration. Unloading
 * empties the shared tables, even while a routine is waiting.
 */
#include "content/assets/asset_manager.h"

#include <nlohmann/json.hpp>

#include "content/assets/asset_info.h"
#include "content/assets/content_downloads.h"
#include "content/assets/embedded_assets.h"
#include "content/config/app_version.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/http/document_limits.h"
#include "platform/http/download_outcome.h"
#include "platform/image/image_decoder.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"

namespace {

// EmbeddedResourcesList writes this prefix in front of each name and EmbeddedName strips it again,
// so both must use the same text.
constexpr std::string_view kResourcePrefix = "Resources/";
constexpr int kNotModified = 304;

// The bundle the bytes hold; null when they hold none.
std::unique_ptr<platform::AssetBundle> BundleOf(std::string name, std::string bytes) {
  // The reason for a failed read is dropped here; the caller sees null and treats the bundle as
  // not loaded.
  auto read = platform::AssetBundle::FromBytes(std::move(name), std::move(bytes));
  return read ? std::move(read).value() : nullptr;
}

// The asset's bytes; a damaged entry (found only when read) is logged with its reason and gives nothing.
std::optional<std::string> ReadFromBundle(const platform::AssetBundle& bundle, const std::string& assetName) {
  platform::Result<std::string> bytes = bundle.ReadAsset(assetName);
  if (!bytes) {
    Debug::LogError("Error: " + bytes.error());
    return std::nullopt;
  }
  return std::move(bytes).value();
}

// The embedded name behind a resource path; empty when the path is not one of ours.
std::string EmbeddedName(const std::string& path) {
  // Searching backwards from position 0 can only match at the very start: "Resources/Foo" gives
  // "Foo", while "x/Resources/Foo" gives an empty name.
  if (path.rfind(kResourcePrefix, 0) != 0) return {};
  return path.substr(kResourcePrefix.size());
}

}  // namespace

AssetManager::AssetManager() {
  for (unsigned long i = 0; i < embedded_assets::kCount; ++i) {
    const embedded_assets::Item& item = embedded_assets::kItems[i];
    // The size is passed explicitly so that zero bytes inside binary data do not cut the string
    // short.
    AddEmbeddedBytes(item.name, std::string(reinterpret_cast<const char*>(item.bytes), item.size));
  }
}

AssetManager& AssetManager::Instance() {
  static AssetManager instance;
  return instance;
}

std::optional<std::string> AssetManager::EmbeddedResourcesList() const {
  // Keyed by name, so a name present in several stores gives one entry, with the same path
  // whichever store wrote it.
  nlohmann::json list = nlohmann::json::object();
  const std::string prefix(kResourcePrefix);
  for (const std::string& name : embedded_.Names()) list[name] = prefix + name;
  for (const std::string& name : sprites_) list[name] = prefix + name;
  for (const auto& [name, bytes] : embeddedBytes_) list[name] = prefix + name;
  // Nothing embedded is reported as no list at all, which makes LoadResourceList fail instead of
  // accepting an empty map.
  if (list.empty()) return std::nullopt;
  return list.dump();
}

bool AssetManager::GetAssetBundleName(const std::string& assetName, std::string& resName) const {
  bool fromBundle = false;
  // An unknown name gives false and an empty resName; an embedded one also gives false, but with
  // its resource path filled in.
  if (!AssetInfo::Instance().TryGetValue(assetName, resName, fromBundle)) resName.clear();
  return fromBundle;
}

std::optional<AssetManager::Found> AssetManager::Resolve(const std::string& assetName, bool async) const {
  std::string resName;
  bool fromBundle = false;
  if (!AssetInfo::Instance().TryGetValue(assetName, resName, fromBundle)) {
    Debug::LogError("There is no resource name");
    return std::nullopt;
  }
  Found found;
  found.resName = resName;
  if (!fromBundle) {
    const std::string name = EmbeddedName(resName);
    if (name.empty()) return std::nullopt;
    found.embedded = true;
    // The order decides when a name sits in several stores: template first, then bytes, then
    // sprite.
    if (embedded_.Has(name))
      found.kind = platform::AssetKind::Template;
    else if (embeddedBytes_.count(name))
      found.kind = platform::AssetKind::Text;
    else if (sprites_.count(name))
      found.kind = platform::AssetKind::Texture;
    else
      return std::nullopt;
    // From here on the stripped name is the key into the embedded stores, as TemplateOf and
    // LoadTextAsset expect.
    found.resName = name;
    return found;
  }
  // Only asynchronous loads replace an empty bundle name with the default bundle; a synchronous
  // one goes on to look up the empty name.
  if (async && resName.empty()) found.resName = kDefaultImageBundle;
  auto it = assetBundles_.find(found.resName);
  if (it == assetBundles_.end()) {
    Debug::LogError("cannot find AssetBundle!!!! - " + found.resName);
    return std::nullopt;
  }
  std::optional<platform::AssetKind> kind = it->second->KindOf(assetName);
  // The bundle is loaded but does not contain the asset. Nothing is logged here, as the loaders
  // report the failure with the asset's name.
  if (!kind) return std::nullopt;
  found.kind = *kind;
  // A borrowed pointer: assetBundles_ keeps the ownership, so a Found must not outlive an unload
  // of the bundles.
  found.bundle = it->second.get();
  return found;
}

std::shared_ptr<const platform::ViewTemplate> AssetManager::TemplateOf(const std::string& assetName,
                                                                       const Found& f) const {
  if (f.kind != platform::AssetKind::Template) return nullptr;
  // Embedded templates are found by the stripped resource name, bundle templates by the asset
  // name, because resName is the bundle's name there.
  return f.embedded ? embedded_.Find(f.resName) : bundleTemplates_.Find(assetName);
}

std::shared_ptr<const platform::ViewTemplate> AssetManager::LoadAsset(const std::string& assetName) const {
  std::optional<Found> found = Resolve(assetName, false);
  if (!found) {
    Debug::LogError("loadedObj is null!!!!! - " + assetName);
    return nullptr;
  }
  auto tmpl = TemplateOf(assetName, *found);
  if (!tmpl) {
    // A bundle that names a view class this build does not have has loaded nothing.
    if (found->kind == platform::AssetKind::Template)
      Debug::LogError("loadedObj is null!!!!! - " + assetName);
    else
      Debug::LogError("obj is null!!!!! - " + assetName);
  }
  return tmpl;
}

std::unique_ptr<platform::GameObject> AssetManager::LoadAsset(const std::string& assetName, platform::Vector3 position,
                                                              platform::Quaternion rotation) const {
  auto tmpl = LoadAsset(assetName);
  if (!tmpl) return nullptr;
  std::unique_ptr<platform::GameObject> copy = tmpl->build();
  if (!copy) {
    Debug::LogError("obj is null!!!!! - " + tmpl->name);
    return nullptr;
  }
  copy->SetName(tmpl->name);
  // The squared length avoids a square root; 1e-10 stands for a distance of 0.00001.
  const float squared = position.x * position.x + position.y * position.y + position.z * position.z;
  const bool allZeroRotation = rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 0;
  // The template's own placement survives only when the position is practically zero and all four
  // rotation parts are 0. A zero position with the identity rotation (0, 0, 0, 1) is still applied
  // and overwrites it.
  if (!(squared < 1e-10f && allZeroRotation)) {
    copy->transform().SetLocalPosition(position);
    copy->transform().localRotation = rotation;
  }
  return copy;
}

platform::GameObject* AssetManager::LoadAsset(const std::string& assetName, platform::GameObject* parent,
                                              std::unique_ptr<platform::GameObject>* detached) const {
  auto tmpl = LoadAsset(assetName);
  if (!tmpl) return nullptr;
  // Without a parent the caller has to take ownership through detached. If detached is null too,
  // the copy dies at the end of this block, so null is returned instead of a dangling pointer.
  if (!parent) {
    std::unique_ptr<platform::GameObject> copy = tmpl->build();
    if (!copy) Debug::LogError("obj is null!!!!! - " + tmpl->name);
    // Taken before the move, which leaves copy empty.
    platform::GameObject* raw = copy.get();
    if (detached) *detached = std::move(copy);
    return detached ? raw : nullptr;
  }
  platform::GameObject* copy = tmpl->Instantiate(*parent);
  if (!copy) Debug::LogError("obj is null!!!!! - " + tmpl->name);
  return copy;
}

platform::Task<std::shared_ptr<const platform::ViewTemplate>> AssetManager::LoadAssetAsync(
    const std::string& assetName) const {
  platform::TaskSource<std::shared_ptr<const platform::ViewTemplate>> source;
  std::shared_ptr<const platform::ViewTemplate> result;
  // The lookup happens now and only the delivery waits, so the posted callback depends on neither
  // the bundle tables nor this manager.
  std::optional<Found> found = Resolve(assetName, true);
  if (!found)
    Debug::LogError("loadedObj is null!!!!! - " + assetName);
  else if (!(result = TemplateOf(assetName, *found)))
    Debug::LogError("obj is null!!!!! - " + assetName);
  // An asynchronous load completes on a later frame, never inside the call.
  platform::Runtime::Instance().Post([source, result] { source.SetResult(result); });
  return source.GetTask();
}

std::optional<std::string> AssetManager::LoadTextAsset(const std::string& assetName) const {
  std::optional<Found> found = Resolve(assetName, false);
  if (!found) {
    Debug::LogError("loadedObj is null!!!!! - " + assetName);
    return std::nullopt;
  }
  if (found->kind != platform::AssetKind::Text && found->kind != platform::AssetKind::Bytes) {
    Debug::LogError("obj is null!!!!! - " + assetName);
    return std::nullopt;
  }
  // The lookup cannot miss: Resolve reports an embedded asset as Text only after finding this name
  // in embeddedBytes_.
  if (found->embedded) return embeddedBytes_.at(found->resName);
  return ReadFromBundle(*found->bundle, assetName);
}

const platform::AssetBundle* AssetManager::BundleWithTexture(const std::string& name) const {
  // Bundles are searched in the order they were loaded, so a name two bundles carry resolves the same way every run.
  for (const std::string& bundleName : assetBundleList_) {
    auto it = assetBundles_.find(bundleName);
    if (it != assetBundles_.end() && it->second->KindOf(name) == platform::AssetKind::Texture) return it->second.get();
  }
  return nullptr;
}

std::shared_ptr<platform::Sprite> AssetManager::LoadSprite(const std::string& name) const {
  if (name.empty()) return nullptr;
  // A sprite carries just the name; this checks that a picture exists but decodes nothing.
  if (sprites_.count(name) || BundleWithTexture(name))
    return std::make_shared<platform::Sprite>(platform::Sprite{name});
  return nullptr;
}

std::shared_ptr<platform::Texture> AssetManager::LoadTexture(const std::string& name) const {
  if (name.empty()) return nullptr;
  // An embedded picture gets a texture with its name alone; no bytes are read and nothing enters
  // textures_.
  if (sprites_.count(name)) {
    auto embedded = std::make_shared<platform::Texture>();
    embedded->name = name;
    return embedded;
  }
  const platform::AssetBundle* bundle = BundleWithTexture(name);
  if (!bundle) return nullptr;
  // Views showing one picture share its decoded copy while any of them holds it.
  if (auto it = textures_.find(name); it != textures_.end())
    if (std::shared_ptr<platform::Texture> held = it->second.lock()) return held;
  std::optional<std::string> bytes = ReadFromBundle(*bundle, name);
  if (!bytes) return nullptr;
  std::optional<platform::Texture> texture = platform::DecodeImage(*bytes);
  if (!texture) {
    Debug::LogError("obj is null!!!!! - " + name);
    return nullptr;
  }
  texture->name = name;
  auto shared = std::make_shared<platform::Texture>(std::move(*texture));
  // The map holds a weak reference, so it does not keep the picture alive. Once the last view lets
  // go, lock() above gives null and the next request decodes again and overwrites this entry.
  textures_[name] = shared;
  return shared;
}

platform::Routine AssetManager::LoadAssetBundleInfo(IGameUI& iUI) { co_await JobLoadAssetBundleInfo(iUI); }

platform::Routine AssetManager::JobLoadAssetBundleInfo(IGameUI& iUI) {
  const std::string name = "v" + AssetInfo::AppVersionString();
  const std::string url = DOWNLOAD_URL + "/" + name;
  // Nothing lists the manifest's own hash, so the kept copy is asked about: 304 means it is still current.
  std::optional<platform::BundleCache::Cached> cached;
  // The cache is not waited for here, unlike in JobLoadAssetBundle; while it is not ready the
  // manifest is simply downloaded without a condition.
  if (cache_ && cache_->ready()) cached = cache_->GetAny(name);
  ContentDownloads::Headers headers;
  if (cached) headers.emplace_back("If-None-Match", cached->hash.EntityTag());
  platform::Task<platform::HttpResponse> request = ContentDownloads::Instance().Get(url, TIME_OUT_INFO, headers);
  platform::HttpResponse response = co_await request;
  // A 304 has no body to use, so it counts only together with a kept copy.
  const bool unchanged =
      cached && response.outcome == platform::HttpResponse::Outcome::Response && response.status == kNotModified;
  // With the kept bytes in place of the body, the parsing below is the same for both cases.
  if (unchanged) response.body = std::move(cached->bytes);

  std::unique_ptr<platform::AssetBundle> bundle;
  // Starts as a failure, so a response that is never parsed, such as a 304 without a kept copy,
  // ends in the retry question.
  platform::Result<platform::AssetBundleManifest> manifest =
      platform::Fail(platform::DownloadErrorText(response, platform::kMaxBundleBytes));
  if (unchanged ||
      (!platform::DownloadFailed(response, platform::kMaxBundleBytes) && response.status != kNotModified)) {
    auto read = platform::AssetBundle::FromBytes(name, response.body);
    if (read) {
      bundle = std::move(read).value();
      platform::Result<std::string> text = bundle->ReadAsset(std::string(platform::AssetBundleManifest::kAssetName));
      manifest = text ? platform::AssetBundleManifest::Parse(*text) : platform::Fail(text.error());
    } else {
      manifest = platform::Fail(read.error());
    }
  }

  if (!manifest) {
    Debug::LogError("Error: " + manifest.error() + ", filePath = " + url);
    bool retry = false;
    co_await ContentDownloads::Instance().AskRetry(iUI, retry);
    // A retry starts again from the cache lookup. With any other answer the routine ends and the
    // manifest tables stay as they were.
    if (retry) co_await LoadAssetBundleInfo(iUI);
    co_return;
  }

  // Written only after the manifest has parsed, so an unreadable one is not kept. The hash of the
  // body is what the next run sends as If-None-Match. An unchanged copy needs no second write.
  if (!unchanged && cache_) cache_->PutInBackground(name, platform::Hash128::Of(response.body), response.body);
  // Also serves as the mark that manifest data is loaded, which UnloadAssetBundleInfo tests.
  manifestBundle_ = std::move(bundle);
  for (const platform::AssetBundleManifest::Entry& entry : manifest->entries()) {
    // The first entry of a name wins, which keeps the table and the list at the same length.
    if (assetBundleInfo_.count(entry.name)) {
      Debug::LogError("There is a duplicated bundle in the list!!!!![" + entry.name + "]");
      continue;
    }
    assetBundleInfo_[entry.name] = entry.hash;
    // Keeps the manifest's order, which becomes the order of download.
    assetBundleInfoList_.push_back(entry.name);
  }
}

platform::Routine AssetManager::LoadAllAssetBundles(IGameUI& iUI, std::function<void(int count, int idx)> onUpdate) {
  // The list is copied: a restart may empty the manager while this routine waits.
  const std::vector<std::string> names = assetBundleInfoList_;
  // Counts the listed bundles, including ones already loaded, while idx counts those handled in
  // this run: with 5 listed and 2 loaded, onUpdate gets (5, 1), (5, 2) and (5, 3).
  const int count = static_cast<int>(assetBundleInfo_.size());
  int idx = 0;
  for (const std::string& name : names) {
    if (assetBundles_.count(name)) continue;
    auto hash = assetBundleInfo_.find(name);
    // A name from the copied list that is gone from the table means the manager was emptied during
    // a wait, so the rest is abandoned.
    if (hash == assetBundleInfo_.end()) co_return;
    ++idx;
    if (onUpdate) onUpdate(count, idx);
    co_await JobLoadAssetBundle(iUI, name, DOWNLOAD_URL + "/" + name, hash->second);
  }
}

// name, url and hash are taken by value, so they stay valid if the tables they came from are
// cleared while this waits.
platform::Routine AssetManager::JobLoadAssetBundle(IGameUI& iUI, std::string name, std::string url,
                                                   platform::Hash128 hash) {
  if (cache_) {
    // The wait also ends when the cache goes away, or it would never finish; that is why cache_ is
    // tested again below.
    platform::Until ready{[this] { return !cache_ || cache_->ready(); }};
    co_await ready;
  }

  std::unique_ptr<platform::AssetBundle> bundle;
  if (cache_) {
    // Kept bytes that cannot be read leave bundle null, which falls through to a fresh download.
    if (std::optional<std::string> cached = cache_->Get(name, hash)) bundle = BundleOf(name, std::move(*cached));
  }
  if (!bundle) {
    platform::Task<platform::HttpResponse> request = ContentDownloads::Instance().Get(url, TIME_OUT_BUNDLE);
    const platform::HttpResponse response = co_await request;
    // Only a body the manifest vouches for is read or kept; anything else is a failed download.
    if (platform::DownloadFailed(response, platform::kMaxBundleBytes)) {
      // Logs only a body that passes the check without a limit, meaning the size limit alone
      // rejected it.
      if (!platform::DownloadFailed(response))
        Debug::LogError("Bundle " + platform::DownloadErrorText(response, platform::kMaxBundleBytes) +
                        ", filePath = " + url);
    } else if (platform::Hash128::Of(response.body) != hash) {
      Debug::LogError("Bundle does not match its manifest: " + name + ", filePath = " + url);
    } else {
      bundle = BundleOf(name, response.body);
      // Stored under the manifest's hash, the key Get asks with on the next start, and only once
      // the bytes have opened as a bundle.
      if (bundle && cache_) cache_->PutInBackground(name, hash, response.body);
    }
  }

  if (!bundle) {
    bool retry = false;
    co_await ContentDownloads::Instance().AskRetry(iUI, retry);
    if (retry) co_await JobLoadAssetBundle(iUI, name, url, hash);
    // The nested call has already registered the bundle if it succeeded; going on would store null
    // under its name.
    co_return;
  }
  // The order of this list is the search order of BundleWithTexture. List and map are updated
  // together, with no wait in between.
  assetBundleList_.push_back(name);
  assetBundles_[name] = std::move(bundle);
}

void AssetManager::UnloadAssetBundleInfo() {
  if (!manifestBundle_) return;
  // Without clearing, the next manifest would run into the duplicate check and its new hashes
  // would be ignored. It also stops a waiting LoadAllAssetBundles at its next bundle.
  assetBundleInfo_.clear();
  assetBundleInfoList_.clear();
  manifestBundle_->Unload(true);
  manifestBundle_.reset();
}

void AssetManager::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
  for (auto& [name, bundle] : assetBundles_) bundle->Unload(unloadAllLoadedObjects);
  assetBundles_.clear();
  // Only weak references are dropped, so pictures still held by views live on, while the next
  // LoadTexture decodes from the bundles loaded by then.
  textures_.clear();
  assetBundleList_.clear();
}
