#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content_builder/asset_plan.h"

namespace content {

// Packs the planned bundles into the files that lie under one download address: the bundle list
// ("AssetBundleList.txt", asset name -> bundle name), the manifest bundle ("v" + app version, holding the
// asset "AssetBundleManifest" with every bundle's content hash in plan order) and one file per bundle.
class BundlePacker {
 public:
  // The bytes an asset is packed with (the built table, the picture's file...).
  using AssetBytes = std::function<std::string(const AssetSource&)>;
  // File name below the download address, and its bytes.
  using Files = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* kBundleListName = "AssetBundleList.txt";
  static std::string ManifestBundleName(const std::string& appVersion) { return "v" + appVersion; }

  // Throws ContentError when a bundle's name takes the place of the list or the manifest, or when a bundle
  // cannot be written; errors of AssetBytes pass through.
  static Files Pack(const std::vector<BundleSource>& bundles, const std::string& appVersion,
                    const AssetBytes& assetBytes);
};

}  // namespace content
