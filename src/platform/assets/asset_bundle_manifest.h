#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/hash128.h"
#include "platform/base/result.h"

namespace platform {

// The asset "AssetBundleManifest" of the manifest bundle: every bundle of a release, in load order,
// with its content hash. Entries are kept as written, duplicates included: deciding what a duplicate
// means is the loader's business.
class AssetBundleManifest {
 public:
  static constexpr std::string_view kAssetName = "AssetBundleManifest";

  struct Entry {
    std::string name;
    Hash128 hash;
  };

  // An error for bytes that are not a manifest: malformed JSON, an entry without a name, or a hash that
  // is not 32 hex digits.
  static Result<AssetBundleManifest> Parse(std::string_view bytes);
  std::string Serialize() const;

  void Add(std::string name, Hash128 hash) { entries_.push_back({std::move(name), hash}); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace platform
