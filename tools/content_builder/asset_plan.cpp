/*
 * Reads the two JSON lists that say what to pack and turns them into checked structs, or throws
 * ContentError at the first entry that does not fit. ReadBundles and ReadEmbedded both parse the
 * list with ParseArray and pass each entry to ReadAsset, then add their own rules on duplicates
 * and templates. The place text grows on the way down, so a message names the file, the bundle and
 * the asset.
 */
#include "content_builder/asset_plan.h"

#include <nlohmann/json.hpp>
#include <set>

#include "content_builder/content_error.h"
#include "platform/text/relative_path.h"

namespace content {
namespace {

using Json = nlohmann::json;

// Serves both directions, ReadAsset from name to kind and KindName from kind to name, so a new
// kind needs its row here.
constexpr std::pair<AssetSource::Kind, std::string_view> kKinds[] = {
    {AssetSource::Kind::Text, "text"},       {AssetSource::Kind::Table, "table"},
    {AssetSource::Kind::Texture, "texture"}, {AssetSource::Kind::Template, "template"},
    {AssetSource::Kind::Bytes, "bytes"},
};

// Bundle names become file names below the download address.
bool IsSafeFileName(const std::string& name) {
  // The empty test must come first, as front() needs a character. Refusing a leading dot also
  // rules out "." and "..", and the letters allowed below include no path separator.
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// The cast matters where char is signed: the bytes of a Korean name would be negative there and
// count as control characters.
bool HasControlCharacter(const std::string& s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// An empty text passes; callers that need more check it themselves.
std::string Text(const Json& object, const char* member, const std::string& where) {
  auto it = object.find(member);
  if (it == object.end() || !it->is_string()) {
    throw ContentError(where + ": \"" + member + "\" is missing or not a text");
  }
  return it->get<std::string>();
}

// The name is read first, because later messages quote it.
AssetSource ReadAsset(const Json& item, const std::string& where) {
  if (!item.is_object()) throw ContentError(where + ": an asset is not an object");
  AssetSource asset;
  asset.name = Text(item, "name", where);
  const std::string at = where + ": asset \"" + asset.name + "\"";
  if (asset.name.empty() || HasControlCharacter(asset.name)) throw ContentError(at + ": the name is not usable");
  const std::string kind = Text(item, "kind", at);
  bool known = false;
  for (const auto& [value, name] : kKinds) {
    if (name != kind) continue;
    asset.kind = value;
    known = true;
  }
  if (!known) throw ContentError(at + ": unknown kind \"" + kind + "\"");
  // A template ends here with an empty source. Naming one is an error rather than ignored.
  if (asset.kind == AssetSource::Kind::Template) {
    if (item.contains("source")) throw ContentError(at + ": a template has no source");
    return asset;
  }
  asset.source = Text(item, "source", at);
  if (!platform::text::IsPlainRelativePath(asset.source)) {
    throw ContentError(at + ": source \"" + asset.source + "\" is not a plain path inside the content folder");
  }
  return asset;
}

// Parsing without exceptions lets bad JSON leave as a ContentError like the other faults in a
// list.
Json ParseArray(std::string_view json, const std::string& where) {
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded()) throw ContentError(where + ": not JSON");
  if (!root.is_array()) throw ContentError(where + ": not a JSON array");
  return root;
}

}  // namespace

std::string_view AssetPlan::KindName(AssetSource::Kind kind) {
  for (const auto& [value, name] : kKinds) {
    if (value == kind) return name;
  }
  // Reached only for a value that has no row in the table.
  return "bytes";
}

std::vector<BundleSource> AssetPlan::ReadBundles(std::string_view json, const std::string& where) {
  std::vector<BundleSource> bundles;
  std::set<std::string> bundleNames;
  // Declared outside the loop, so a name may appear once across all bundles, not once in each.
  std::set<std::string> assetNames;
  for (const Json& item : ParseArray(json, where)) {
    if (!item.is_object()) throw ContentError(where + ": a bundle is not an object");
    BundleSource bundle;
    bundle.name = Text(item, "bundle", where);
    const std::string at = where + ": bundle \"" + bundle.name + "\"";
    if (!IsSafeFileName(bundle.name)) {
      throw ContentError(at + ": a bundle name may hold only letters, digits, '_', '-' and '.' (not first)");
    }
    if (!bundleNames.insert(bundle.name).second) throw ContentError(at + ": the bundle is listed twice");
    auto assets = item.find("assets");
    if (assets == item.end() || !assets->is_array()) throw ContentError(at + ": \"assets\" is missing or not a list");
    for (const Json& entry : *assets) {
      AssetSource asset = ReadAsset(entry, at);
      // The bundle list maps each name to one bundle.
      if (!assetNames.insert(asset.name).second) {
        throw ContentError(at + ": asset \"" + asset.name + "\" is already in a bundle");
      }
      // The set holds its own copy of the name, so the asset can be moved away after the check.
      bundle.assets.push_back(std::move(asset));
    }
    bundles.push_back(std::move(bundle));
  }
  return bundles;
}

// Names are unique within this list only; ReadBundles keeps a separate set, so the two lists are
// not compared.
std::vector<AssetSource> AssetPlan::ReadEmbedded(std::string_view json, const std::string& where) {
  std::vector<AssetSource> assets;
  std::set<std::string> names;
  for (const Json& entry : ParseArray(json, where)) {
    AssetSource asset = ReadAsset(entry, where);
    if (asset.kind == AssetSource::Kind::Template) {
      throw ContentError(where + ": asset \"" + asset.name + "\": templates are compiled in, not embedded as data");
    }
    if (!names.insert(asset.name).second) throw ContentError(where + ": asset \"" + asset.name + "\" is listed twice");
    assets.push_back(std::move(asset));
  }
  return assets;
}

}  // namespace content
