/*
 * Turns one content folder into a list of output paths and bytes held in memory; nothing here
 * writes to disk. Build reads the configurations first, because the asset version found there is
 * part of each bundle's path, then goes on to embedded assets, bundles and storage images. Sources
 * come in through ReadSource, and one that fails its check ends the build with ContentError, so
 * the caller gets the complete list or none. One TextKeys is shared by the embedded and the
 * bundled texts of a build, which makes their order matter.
 */
#include "content_builder/content_builder.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "content_builder/asset_plan.h"
#include "content_builder/bundle_packer.h"
#include "content_builder/content_error.h"
#include "content_builder/data_table_builder.h"
#include "content_builder/embedded_source_writer.h"
#include "content_builder/text_table_source.h"
#include "content_builder/tsv_file.h"
#include "platform/tables/table_writer.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// These paths are relative to the source folder and also serve as the file names in error
// messages.
constexpr const char* kAppConfigSource = "config/app_config.json";
constexpr const char* kContentsConfigFolder = "contents_config";
constexpr const char* kBundlesSource = "bundles.json";
constexpr const char* kEmbeddedSource = "embedded.json";
constexpr const char* kStorageImagesFolder = "storage_images";

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

// Accepts digits in groups parted by single dots: "1.4.2" and "10.0.15" pass, "1..4", ".1" and
// "1." do not.
bool IsDottedVersion(const std::string& version) {
  if (version.empty() || version.front() == '.' || version.back() == '.') return false;
  for (size_t i = 0; i < version.size(); ++i) {
    const char c = version[i];
    // Reading version[i + 1] stays inside the text, because a dot at the very end was refused
    // above.
    if (c == '.' && version[i + 1] == '.') return false;
    if (c != '.' && (c < '0' || c > '9')) return false;
  }
  return true;
}

Json ParseObject(const std::string& text, const std::string& where) {
  // With exceptions switched off, broken text gives a discarded value. It has to be tested first,
  // or it would be reported as "not a JSON object".
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) throw ContentError(where + ": not JSON");
  if (!root.is_object()) throw ContentError(where + ": not a JSON object");
  return root;
}

// The result points into the given object, which must outlive it.
const Json& Member(const Json& object, const char* name, const std::string& where) {
  auto it = object.find(name);
  if (it == object.end() || !it->is_object())
    throw ContentError(where + ": \"" + name + "\" is missing or not an object");
  return *it;
}

// The app configuration must give what the start-up derives the download address from.
int32_t AssetVersionOf(const std::string& text, const std::string& where) {
  const Json root = ParseObject(text, where);
  // Called for the check alone; the members' values are not used here.
  Member(root, "server_info", where);
  Member(root, "cdn_check", where);
  const Json& versionCheck = Member(root, "version_check", where);
  auto version = versionCheck.find("asset_version");
  // 3 passes, "3" and 3.0 do not. The range is tested in 64 bits before narrowing, so 2147483648
  // is refused and not wrapped.
  if (version == versionCheck.end() || !version->is_number_integer() || version->get<int64_t>() < 0 ||
      version->get<int64_t>() > INT32_MAX) {
    throw ContentError(where + ": version_check.asset_version is missing or not an int from 0 up");
  }
  return version->get<int32_t>();
}

void CheckContentsConfig(const std::string& text, const std::string& where) {
  const Json root = ParseObject(text, where);
  const Json& promotions = Member(root, "promotions", where);
  // data may be left out, but if it is there it must be a list; null is refused too.
  if (auto data = promotions.find("data"); data != promotions.end() && !data->is_array()) {
    throw ContentError(where + ": promotions.data is not a list");
  }
  Member(root, "config", where);
}

// Goes by the leading bytes, whatever the file's extension says. An empty file is refused.
void CheckPicture(const std::string& bytes, const std::string& where) {
  if (!bytes.starts_with(kPngSignature) && !bytes.starts_with(kJpegSignature)) {
    throw ContentError(where + ": not a PNG or JPEG picture");
  }
}

}  // namespace

// Tables of one language are loaded into one run, where a repeated key stops the reading of the later table;
// so keys must be unique across them. The language is the name's suffix after the last '-'.
class TextKeys {
 public:
  void Add(const std::string& assetName, const std::string& file, const TextTableSource::Rows& rows) {
    // "Strings-ko" and "Embedded_Strings-ko" both give "ko" and so share one set of keys. Names
    // without a dash share a set as well.
    const size_t dash = assetName.rfind('-');
    auto& seen = byLanguage_[dash == std::string::npos ? std::string() : assetName.substr(dash + 1)];
    for (const auto& [key, text] : rows) {
      // emplace leaves an existing entry alone, so at->second still names the file that brought
      // the key first. Keys are compared in lookup form: "RETRY" meets an earlier "Retry".
      auto [at, added] = seen.emplace(TextTableSource::LookupKey(key), file);
      if (!added) {
        throw ContentError(file + ": key \"" + key + "\" is also in " + at->second +
                           "; the client would stop reading this table there");
      }
    }
  }

 private:
  // Language, then lookup key, then the file that first used the key.
  std::map<std::string, std::map<std::string, std::string>> byLanguage_;
};

ContentBuilder::ContentBuilder(fs::path sourceFolder, std::string appVersion)
    : source_(std::move(sourceFolder)), appVersion_(std::move(appVersion)) {
  if (!IsDottedVersion(appVersion_)) {
    throw ContentError("app version \"" + appVersion_ + "\" is not dotted decimal numbers such as 1.4.2");
  }
}

std::string ContentBuilder::ReadSource(const std::string& relative) const {
  const fs::path file = source_ / relative;
  std::error_code error;
  if (!fs::is_regular_file(file, error)) throw ContentError(relative + ": no such source file in " + source_.string());
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses keep this from being read as a function declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw ContentError(relative + ": cannot be read");
  return bytes;
}

ContentBuilder::Files ContentBuilder::Build() const {
  Files files;
  const int32_t assetVersion = AddConfigurations(files);
  // With app version 1.4.2 and asset version 3 this is "storage/bundles/android/v1.4.2/3/".
  const std::string downloadFolder =
      "storage/bundles/android/v" + appVersion_ + "/" + std::to_string(assetVersion) + "/";

  // Lives for one build and is filled by each text asset that passes through assetBytes, embedded
  // or bundled.
  TextKeys textKeys;
  auto assetBytes = [&](const AssetSource& asset) { return AssetBytes(asset, textKeys); };
  // Embedded first: its texts are loaded first at run time, so a repeated key is the main table's fault.
  EmbeddedSourceWriter embedded;
  for (const AssetSource& asset : AssetPlan::ReadEmbedded(ReadSource(kEmbeddedSource), kEmbeddedSource)) {
    embedded.Add(asset.name, std::string(AssetPlan::KindName(asset.kind)), assetBytes(asset));
  }
  const auto bundles = AssetPlan::ReadBundles(ReadSource(kBundlesSource), kBundlesSource);
  for (auto& [name, bytes] : BundlePacker::Pack(bundles, appVersion_, assetBytes)) {
    files.emplace_back(downloadFolder + name, std::move(bytes));
  }

  AddStorageImages(files);
  files.emplace_back(kEmbeddedSourceName, embedded.Finish());
  return files;
}

int32_t ContentBuilder::AddConfigurations(Files& files) const {
  const std::string appConfig = ReadSource(kAppConfigSource);
  // Checked before the file is added; the text itself is stored unchanged.
  const int32_t assetVersion = AssetVersionOf(appConfig, kAppConfigSource);
  files.emplace_back("storage/lumen_deck/config/android/config_v" + appVersion_ + ".json", appConfig);

  std::vector<std::string> names;
  std::error_code error;
  // If the folder cannot be opened the iterator starts at its end, so the loop does nothing and
  // the error is thrown below.
  for (const fs::directory_entry& entry : fs::directory_iterator(source_ / kContentsConfigFolder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      names.push_back(entry.path().filename().string());
  }
  if (error) throw ContentError(std::string(kContentsConfigFolder) + ": cannot be listed: " + error.message());
  // Directory order is unspecified; sorting gives the same output order on each run.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string relative = std::string(kContentsConfigFolder) + "/" + name;
    std::string text = ReadSource(relative);
    CheckContentsConfig(text, relative);
    files.emplace_back("storage/lumen_deck/contents_config/" + name, std::move(text));
  }
  return assetVersion;
}

std::string ContentBuilder::AssetBytes(const AssetSource& asset, TextKeys& textKeys) const {
  // A template has no source to read. Pack does not ask for templates, but the embedded loop in
  // Build asks for every asset it is given.
  if (asset.kind == AssetSource::Kind::Template) return {};
  std::string bytes = ReadSource(asset.source);
  switch (asset.kind) {
    case AssetSource::Kind::Text: {
      TextTableSource::Rows rows = TextTableSource::Read(TsvFile::Parse(bytes, asset.source));
      // The keys are registered before the table is built, so a clash ends the build here.
      textKeys.Add(asset.name, asset.source, rows);
      return TableWriter::TextTable(rows);
    }
    case AssetSource::Kind::Table:
      // The table is built by the asset's name; the source path is only passed along with the text
      // being parsed.
      return DataTableBuilder::Build(asset.name, TsvFile::Parse(bytes, asset.source));
    case AssetSource::Kind::Texture:
      CheckPicture(bytes, asset.source);
      return bytes;
    case AssetSource::Kind::Template:
    case AssetSource::Kind::Bytes:
      break;
  }
  return bytes;
}

void ContentBuilder::AddStorageImages(Files& files) const {
  const fs::path images = source_ / kStorageImagesFolder;
  std::error_code error;
  // The folder is optional: without it the build has no storage images.
  if (!fs::exists(images, error)) return;
  std::vector<std::string> pictures;
  // The error is tested before each step, since a failed open or increment ends the walk early and
  // must not pass for a complete listing.
  for (auto it = fs::recursive_directory_iterator(images, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    // Tested before is_regular_file, which follows links and would take a link to a file for the
    // file itself.
    if (it->is_symlink())
      throw ContentError(fs::relative(it->path(), source_).generic_string() + ": links are not stored");
    if (it->is_regular_file()) pictures.push_back(fs::relative(it->path(), images).generic_string());
  }
  if (error) throw ContentError(std::string(kStorageImagesFolder) + ": cannot be listed: " + error.message());
  std::sort(pictures.begin(), pictures.end());
  for (const std::string& picture : pictures) {
    // "profile/a81f.jpg" is read from "storage_images/profile/a81f.jpg" and stored as
    // "storage/images/profile/a81f.jpg".
    const std::string relative = std::string(kStorageImagesFolder) + "/" + picture;
    std::string bytes = ReadSource(relative);
    CheckPicture(bytes, relative);
    files.emplace_back("storage/images/" + picture, std::move(bytes));
  }
}

}  // namespace content
