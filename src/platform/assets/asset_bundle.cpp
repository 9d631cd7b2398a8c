#include "platform/assets/asset_bundle.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace platform {

namespace {

using json = nlohmann::json;

constexpr std::pair<AssetKind, std::string_view> kKindNames[] = {
    {AssetKind::Bytes, "bytes"},     {AssetKind::Text, "text"},         {AssetKind::Template, "template"},
    {AssetKind::Texture, "texture"}, {AssetKind::Manifest, "manifest"},
};

// A fixed entry time keeps the bytes of a rebuilt bundle, and so its content hash, unchanged when its
// assets are: otherwise every build would send every client to download every bundle again. Archives
// store local calendar time, so the instant is the one that reads 2000-01-01 12:00 wherever the build runs.
time_t EntryTime() {
  std::tm local{};
  local.tm_year = 100;
  local.tm_mday = 1;
  local.tm_hour = 12;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

constexpr size_t kReadChunk = 64u << 10;

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ArchiveFile = std::unique_ptr<zip_file_t, FileCloser>;

struct SourceFreer {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

std::string ZipErrorText(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

Result<ArchiveHandle> OpenArchive(const std::string& bytes) {
  zip_error_t zipError;
  zip_error_init(&zipError);
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError));
  if (!source) return Fail("cannot read the archive: " + ZipErrorText(&zipError));
  ArchiveHandle archive(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
  if (!archive) return Fail("the archive is damaged: " + ZipErrorText(&zipError));
  source.release();  // the archive owns it now
  zip_error_fini(&zipError);
  return archive;
}

// The size an entry declares, once it is found and within the limit.
Result<zip_uint64_t> DeclaredSize(zip_t* archive, std::string_view name) {
  const zip_int64_t index = zip_name_locate(archive, std::string(name).c_str(), 0);
  if (index < 0) return Fail("the archive lacks the entry " + Quoted(name));
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    return Fail("the entry " + Quoted(name) + " has no size");
  if (stat.size > AssetBundle::kMaxAssetBytes) return Fail("the entry " + Quoted(name) + " is larger than the limit");
  return stat.size;
}

// Reads one entry whole. The declared size is only a promise: it is checked against the limit before
// reading, and the read stops once past it, so an entry that holds more than it declares is caught
// instead of filling memory.
Result<std::string> ReadEntry(zip_t* archive, std::string_view name) {
  Result<zip_uint64_t> size = DeclaredSize(archive, name);
  if (!size) return Fail(size.error());
  const zip_uint64_t declared = *size;
  ArchiveFile file(zip_fopen(archive, std::string(name).c_str(), 0));
  if (!file) return Fail("cannot open the entry " + Quoted(name) + ": " + zip_strerror(archive));
  // Memory follows the bytes actually read, not the size the entry claims.
  std::string bytes;
  while (bytes.size() <= declared) {
    const size_t have = bytes.size();
    bytes.resize(have + kReadChunk);
    const zip_int64_t n = zip_fread(file.get(), bytes.data() + have, kReadChunk);
    bytes.resize(have + static_cast<size_t>(std::max<zip_int64_t>(n, 0)));
    if (n < 0) return Fail("the entry " + Quoted(name) + " is damaged: " + zip_file_strerror(file.get()));
    if (n == 0) break;
  }
  if (bytes.size() != declared) return Fail("the entry " + Quoted(name) + " does not match its size");
  return bytes;
}

struct IndexItem {
  std::string name;
  AssetKind kind;
};

Result<std::vector<IndexItem>> ParseIndex(const std::string& text) {
  const json index = json::parse(text, nullptr, false);
  if (index.is_discarded()) return Fail("the index is not JSON");
  if (!index.is_array()) return Fail("the index is not a list");
  std::vector<IndexItem> items;
  std::set<std::string> seen;
  for (const json& item : index) {
    if (!item.is_object()) return Fail("an index entry is not an object");
    const auto name = item.find("name");
    const auto kind = item.find("kind");
    if (name == item.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
      return Fail("an index entry has no name");
    const std::string& assetName = name->get_ref<const std::string&>();
    // Archive names end at a NUL byte, so such a name would find another entry.
    if (assetName.find('\0') != std::string::npos) return Fail("an index entry has a NUL in its name");
    if (kind == item.end() || !kind->is_string()) return Fail("the index entry " + Quoted(assetName) + " has no kind");
    const std::optional<AssetKind> assetKind = ParseAssetKind(kind->get_ref<const std::string&>());
    if (!assetKind) return Fail("the index entry " + Quoted(assetName) + " has an unknown kind");
    if (assetName == AssetBundle::kIndexEntry) return Fail("the index lists itself as an asset");
    if (!seen.insert(assetName).second) return Fail("the index names " + Quoted(assetName) + " twice");
    items.push_back({assetName, *assetKind});
  }
  return items;
}

}  // namespace

// The archive reads from the bytes it keeps, which therefore stay where they are while it is open.
class AssetBundle::Archive {
 public:
  explicit Archive(std::string bytes) : bytes_(std::move(bytes)) {}
  Result<void> Open() {
    Result<ArchiveHandle> opened = OpenArchive(bytes_);
    if (!opened) return Fail(opened.error());
    handle_ = std::move(opened).value();
    return Done{};
  }
  zip_t* get() const { return handle_.get(); }

 private:
  std::string bytes_;
  ArchiveHandle handle_;
};

AssetBundle::~AssetBundle() = default;

std::string_view AssetKindName(AssetKind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  return "bytes";
}

std::optional<AssetKind> ParseAssetKind(std::string_view name) {
  for (const auto& [kind, n] : kKindNames)
    if (n == name) return kind;
  return std::nullopt;
}

Result<std::unique_ptr<AssetBundle>> AssetBundle::FromBytes(std::string name, std::string bytes) {
  auto archive = std::make_unique<Archive>(std::move(bytes));
  if (Result<void> opened = archive->Open(); !opened) return Fail(opened.error());
  Result<std::string> indexText = ReadEntry(archive->get(), kIndexEntry);
  if (!indexText) return Fail(indexText.error());
  Result<std::vector<IndexItem>> index = ParseIndex(*indexText);
  if (!index) return Fail(index.error());

  auto bundle = std::unique_ptr<AssetBundle>(new AssetBundle());
  bundle->name_ = std::move(name);
  size_t total = 0;
  for (IndexItem& item : *index) {
    // Only what the directory says is checked now; the data is read when the asset is.
    Result<zip_uint64_t> size = DeclaredSize(archive->get(), item.name);
    if (!size) return Fail(size.error());
    // Entries of one archive may share their data, so the sum is bounded as well as each entry.
    total += static_cast<size_t>(*size);
    if (total > kMaxBundleBytes) return Fail("the bundle is larger than the limit");
    bundle->entries_[item.name] = item.kind;
    bundle->order_.push_back(std::move(item.name));
  }
  bundle->archive_ = std::move(archive);
  return bundle;
}

bool AssetBundle::Contains(const std::string& assetName) const { return entries_.count(assetName) != 0; }

std::optional<AssetKind> AssetBundle::KindOf(const std::string& assetName) const {
  const auto it = entries_.find(assetName);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const { return order_; }

std::optional<std::string> AssetBundle::LoadBytes(const std::string& assetName) const {
  Result<std::string> bytes = ReadAsset(assetName);
  if (!bytes) return std::nullopt;
  return std::move(bytes).value();
}

Result<std::string> AssetBundle::ReadAsset(const std::string& assetName) const {
  if (!archive_ || !entries_.count(assetName))
    return Fail("the bundle " + Quoted(name_) + " has no asset " + Quoted(assetName));
  Result<std::string> bytes = ReadEntry(archive_->get(), assetName);
  if (!bytes) return Fail("the bundle " + Quoted(name_) + ": " + bytes.error());
  return bytes;
}

// Loads hand out copies, so nothing a caller holds depends on the bundle; either form leaves the
// bundle empty.
void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
  entries_.clear();
  order_.clear();
  archive_.reset();
  unloaded_ = true;
}

void AssetBundleWriter::Add(std::string assetName, AssetKind kind, std::string bytes) {
  items_.push_back({std::move(assetName), kind, std::move(bytes)});
}

Result<std::string> AssetBundleWriter::Finish() const {
  // Refuse here what the reader would refuse, so a built bundle always loads.
  json index = json::array();
  std::set<std::string_view> seen;
  for (const Item& item : items_) {
    if (item.name.empty()) return Fail("an asset has no name");
    if (item.name.find('\0') != std::string::npos) return Fail("an asset has a NUL in its name");
    if (item.name == AssetBundle::kIndexEntry) return Fail("an asset takes the index's name");
    if (!seen.insert(item.name).second) return Fail("the asset " + Quoted(item.name) + " is added twice");
    if (item.bytes.size() > AssetBundle::kMaxAssetBytes)
      return Fail("the asset " + Quoted(item.name) + " is larger than the limit");
    index.push_back({{"name", item.name}, {"kind", AssetKindName(item.kind)}});
  }
  std::string indexText;
  try {
    indexText = index.dump();
  } catch (const json::exception&) {
    return Fail("asset names must be UTF-8");
  }

  zip_error_t zipError;
  zip_error_init(&zipError);
  Source target(zip_source_buffer_create(nullptr, 0, 0, &zipError));
  if (!target) return Fail("cannot make the archive: " + ZipErrorText(&zipError));
  // The archive frees its source when closed; the extra reference keeps the written bytes readable.
  zip_source_keep(target.get());
  zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, &zipError);
  if (!archive) {
    zip_source_free(target.get());  // the reference the archive did not take
    return Fail("cannot make the archive: " + ZipErrorText(&zipError));
  }
  zip_error_fini(&zipError);

  const time_t entryTime = EntryTime();
  auto add = [archive, entryTime](std::string_view name, const std::string& bytes) {
    zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!data) return false;
    const zip_int64_t index = zip_file_add(archive, std::string(name).c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(data);
      return false;
    }
    return zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), entryTime, 0) == 0;
  };
  bool added = add(AssetBundle::kIndexEntry, indexText);
  for (auto it = items_.begin(); added && it != items_.end(); ++it) added = add(it->name, it->bytes);
  if (!added) {
    std::string why = zip_strerror(archive);
    zip_discard(archive);
    return Fail("cannot add to the archive: " + why);
  }
  if (zip_close(archive) != 0) {
    std::string why = zip_strerror(archive);
    zip_discard(archive);
    return Fail("cannot write the archive: " + why);
  }

  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(target.get(), &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(target.get()) != 0)
    return Fail("cannot read the written archive");
  std::string out(static_cast<size_t>(stat.size), '\0');
  const zip_int64_t n = zip_source_read(target.get(), out.data(), out.size());
  zip_source_close(target.get());
  if (n < 0 || static_cast<zip_uint64_t>(n) != stat.size) return Fail("cannot read the written archive");
  return out;
}

}  // namespace platform
