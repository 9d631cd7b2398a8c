/*
 * Turns the bundle plan into finished file contents in memory. Pack writes each bundle with bytes
 * it gets from the caller's callback, and on the way notes which bundle holds each asset and the
 * hash of each finished bundle. List and manifest come from those notes, so they can be completed
 * only after the last bundle.
 */
#include "content_builder/bundle_packer.h"

#include <nlohmann/json.hpp>

#include "content_builder/content_error.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/hash128.h"

namespace content {
namespace {

// A stored bundle no longer tells a Table from a Text: ui_data, planned as a Table, reads back as
// Text.
platform::AssetKind StoredKind(AssetSource::Kind kind) {
  switch (kind) {
    case AssetSource::Kind::Text:
    case AssetSource::Kind::Table:
      // Both tables are read by the client as the raw bytes of a text asset.
      return platform::AssetKind::Text;
    case AssetSource::Kind::Texture:
      return platform::AssetKind::Texture;
    case AssetSource::Kind::Template:
      return platform::AssetKind::Template;
    case AssetSource::Kind::Bytes:
      break;
  }
  return platform::AssetKind::Bytes;
}

std::string Finish(const platform::AssetBundleWriter& writer, const std::string& bundleName) {
  platform::Result<std::string> bytes = writer.Finish();
  if (!bytes) throw ContentError("bundle \"" + bundleName + "\" cannot be written: " + bytes.error());
  return std::move(bytes).value();
}

}  // namespace

BundlePacker::Files BundlePacker::Pack(const std::vector<BundleSource>& bundles, const std::string& appVersion,
                                       const AssetBytes& assetBytes) {
  const std::string manifestName = ManifestBundleName(appVersion);
  Files files;
  platform::AssetBundleManifest manifest;
  nlohmann::ordered_json list = nlohmann::ordered_json::object();
  for (const BundleSource& bundle : bundles) {
    // Bundle names become file names beside these two, so with app version 1.4.2 a bundle called
    // "v1.4.2" is refused.
    if (bundle.name == manifestName || bundle.name == kBundleListName) {
      throw ContentError("bundle \"" + bundle.name + "\" would take the place of the " +
                         (bundle.name == manifestName ? "manifest" : "bundle list"));
    }
    platform::AssetBundleWriter writer;
    for (const AssetSource& asset : bundle.assets) {
      // assetBytes is not called for a template, which is stored with no bytes.
      writer.Add(asset.name, StoredKind(asset.kind),
                 asset.kind == AssetSource::Kind::Template ? std::string() : assetBytes(asset));
      list[asset.name] = bundle.name;
    }
    std::string bytes = Finish(writer, bundle.name);
    // The hash must be taken before the next statement moves the bytes away.
    manifest.Add(bundle.name, platform::Hash128::Of(bytes));
    files.emplace_back(bundle.name, std::move(bytes));
  }
  platform::AssetBundleWriter manifestWriter;
  manifestWriter.Add(std::string(platform::AssetBundleManifest::kAssetName), platform::AssetKind::Manifest,
                     manifest.Serialize());
  // Both go in at the front, the list last, which gives the order list, manifest, then bundles in
  // plan order.
  files.emplace(files.begin(), manifestName, Finish(manifestWriter, manifestName));
  files.emplace(files.begin(), kBundleListName, list.dump(2) + "\n");
  return files;
}

}  // namespace content
