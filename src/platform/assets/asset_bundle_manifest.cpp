/*
 * Converts between manifest JSON and the entry list. Parse checks the shape from the outside in
 * and returns at the first fault, so a caller gets a full list or an error, not part of a list.
 * Serialize writes the two fields that Parse reads, in entry order.
 */
#include "platform/assets/asset_bundle_manifest.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

using json = nlohmann::json;

}  // namespace

Result<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view bytes) {
  // With exceptions switched off, malformed input comes back as a discarded value for the next
  // line to test.
  const json root = json::parse(bytes, nullptr, false);
  if (root.is_discarded()) return Fail("the manifest is not JSON");
  if (!root.is_object()) return Fail("the manifest is not an object");
  AssetBundleManifest manifest;
  const auto bundles = root.find("bundles");
  // A missing or null list means an empty manifest; another non-list type is an error.
  if (bundles == root.end() || bundles->is_null()) return manifest;
  if (!bundles->is_array()) return Fail("the manifest's bundles are not a list");
  for (const json& bundle : *bundles) {
    if (!bundle.is_object()) return Fail("a manifest entry is not an object");
    const auto name = bundle.find("name");
    // The type test must come first, because get_ref throws on a non-string.
    if (name == bundle.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
      return Fail("a manifest entry has no name");
    const std::string& bundleName = name->get_ref<const std::string&>();
    const auto hashText = bundle.find("hash");
    // Stays unset for an absent, non-string or unparsable hash, so one error covers all three.
    std::optional<Hash128> hash;
    if (hashText != bundle.end() && hashText->is_string())
      hash = Hash128::Parse(hashText->get_ref<const std::string&>());
    if (!hash) return Fail("the manifest entry \"" + bundleName + "\" has no 32-digit hex hash");
    manifest.Add(bundleName, *hash);
  }
  return manifest;
}

std::string AssetBundleManifest::Serialize() const {
  json bundles = json::array();
  for (const Entry& entry : entries_) bundles.push_back({{"name", entry.name}, {"hash", entry.hash.ToString()}});
  // Names added by hand may not be UTF-8; they are written replaced rather than thrown on.
  return json{{"bundles", std::move(bundles)}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace platform
