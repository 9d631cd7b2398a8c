#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace platform {

// What a named asset of a bundle holds. Templates carry no bytes: the view classes are compiled into
// the client, and the bundle only says which of them it delivers.
enum class AssetKind { Bytes, Text, Template, Texture, Manifest };
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> ParseAssetKind(std::string_view name);

// A loaded bundle: a zip archive of named assets with an index entry that lists each asset's name and
// kind in order. Reading it never trusts the archive: a damaged archive, an index that names an entry
// the archive lacks, a name the index lists twice, or an entry declared larger than the limit makes
// FromBytes fail with a reason. Assets stay compressed in the kept archive until read, so an entry whose
// data is damaged is found by its read, which then says why. One thread at a time.
class AssetBundle {
 public:
  static constexpr std::string_view kIndexEntry = "bundle.index.json";
  static constexpr size_t kMaxAssetBytes = 64u << 20;
  // Entries of a damaged archive may share their data, so the sum of all assets is bounded too.
  static constexpr size_t kMaxBundleBytes = 256u << 20;

  static Result<std::unique_ptr<AssetBundle>> FromBytes(std::string name, std::string bytes);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& name() const { return name_; }
  bool Contains(const std::string& assetName) const;
  std::optional<AssetKind> KindOf(const std::string& assetName) const;
  // Asset names in index order.
  std::vector<std::string> GetAllAssetNames() const;
  // The asset's bytes, decompressed now; nothing when the bundle has no such asset, was unloaded, or the
  // entry is damaged (ReadAsset says why).
  std::optional<std::string> LoadBytes(const std::string& assetName) const;
  Result<std::string> ReadAsset(const std::string& assetName) const;
  // Drops the archive; with unloadAllLoadedObjects every later load finds nothing.
  void Unload(bool unloadAllLoadedObjects);
  bool unloaded() const { return unloaded_; }

 private:
  AssetBundle() = default;
  // The open archive over the kept bytes (defined with the reader, so the zip library stays out of here).
  class Archive;
  std::string name_;
  std::vector<std::string> order_;
  std::map<std::string, AssetKind> entries_;
  std::unique_ptr<Archive> archive_;
  bool unloaded_ = false;
};

// Builds the bytes of a bundle (the content builder and tests use it).
class AssetBundleWriter {
 public:
  void Add(std::string assetName, AssetKind kind, std::string bytes = {});
  // The zip archive with its index; an error when the archive could not be written.
  Result<std::string> Finish() const;

 private:
  struct Item {
    std::string name;
    AssetKind kind;
    std::string bytes;
  };
  std::vector<Item> items_;
};

}  // namespace platform
