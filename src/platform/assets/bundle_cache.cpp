#include "platform/assets/bundle_cache.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffix = ".bundle";
constexpr std::string_view kPartSuffix = ".part";

// Bundle names come from downloaded data: hex keeps every byte of them, and nothing of them can
// name a folder or climb out of the cache.
std::string FilePrefix(const std::string& bundleName) {
  constexpr char kHexDigits[] = "0123456789abcdef";
  std::string prefix;
  prefix.reserve(bundleName.size() * 2 + 1);
  for (unsigned char c : bundleName) {
    prefix += kHexDigits[c >> 4];
    prefix += kHexDigits[c & 0xf];
  }
  prefix += '-';
  return prefix;
}

std::string FileName(const std::string& bundleName, const Hash128& hash) {
  return FilePrefix(bundleName) + hash.ToString() + std::string(kSuffix);
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

BundleCache::BundleCache(fs::path folder) : folder_(std::move(folder)) {}

BundleCache::~BundleCache() = default;

bool BundleCache::ready() const {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  return fs::is_directory(folder_, ec) && ::access(folder_.c_str(), W_OK | X_OK) == 0;
}

std::optional<BundleCache::Cached> BundleCache::PendingCopy(const std::string& bundleName) const {
  Pending pending;
  {
    std::lock_guard lock(pendingMutex_);
    const auto it = pending_.find(bundleName);
    if (it == pending_.end()) return std::nullopt;
    pending = it->second;
  }
  // Only what the write will keep is served: bytes that do not match their key are never stored.
  if (Hash128::Of(*pending.bytes) != pending.hash) return std::nullopt;
  return Cached{pending.hash, *pending.bytes};
}

std::optional<std::string> BundleCache::Get(const std::string& bundleName, const Hash128& hash) const {
  if (std::optional<Cached> pending = PendingCopy(bundleName); pending && pending->hash == hash)
    return std::move(pending->bytes);
  const fs::path file = folder_ / FileName(bundleName, hash);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || Hash128::Of(bytes) != hash) {
    // A damaged copy would be served again on every start: drop it so the next download replaces it.
    fs::remove(file, ec);
    return std::nullopt;
  }
  return bytes;
}

std::optional<BundleCache::Cached> BundleCache::GetAny(const std::string& bundleName) const {
  if (std::optional<Cached> pending = PendingCopy(bundleName)) return pending;
  const std::string prefix = FilePrefix(bundleName);
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || !EndsWith(name, kSuffix)) continue;
    const std::string_view digits =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    std::optional<Hash128> hash = Hash128::Parse(digits);
    if (!hash) continue;
    if (std::optional<std::string> bytes = Get(bundleName, *hash)) return Cached{*hash, std::move(*bytes)};
  }
  return std::nullopt;
}

bool BundleCache::Put(const std::string& bundleName, const Hash128& hash, const std::string& bytes) {
  // Bytes that do not match their key would only be thrown away by the next Get; keep the old copy instead.
  if (Hash128::Of(bytes) != hash || !ready()) return false;
  const std::string prefix = FilePrefix(bundleName);
  const std::string name = FileName(bundleName, hash);
  const fs::path file = folder_ / name;
  const fs::path part = folder_ / (name + std::string(kPartSuffix));
  std::error_code ec;
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      fs::remove(part, ec);
      return false;
    }
  }
  fs::rename(part, file, ec);
  if (ec) {
    fs::remove(part, ec);
    return false;
  }
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string other = it->path().filename().string();
    if (other != name && other.starts_with(prefix)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
  return true;
}

void BundleCache::PutInBackground(const std::string& bundleName, const Hash128& hash, std::string bytes) {
  auto shared = std::make_shared<const std::string>(std::move(bytes));
  uint64_t serial = 0;
  {
    std::lock_guard lock(pendingMutex_);
    serial = nextSerial_++;
    pending_[bundleName] = Pending{hash, shared, serial};
  }
  if (!writer_) writer_ = std::make_unique<WorkerQueue>();
  writer_->Add([this, bundleName, hash, shared, serial] {
    Put(bundleName, hash, *shared);
    // A newer version handed over meanwhile stays pending until its own write.
    std::lock_guard lock(pendingMutex_);
    const auto it = pending_.find(bundleName);
    if (it != pending_.end() && it->second.serial == serial) pending_.erase(it);
  });
}

void BundleCache::Flush() {
  if (writer_) writer_->WaitIdle();
}

void BundleCache::ClearAll() {
  Flush();
  std::error_code ec;
  // Only the cache's own files go: the folder may have been pointed somewhere shared by mistake.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (EndsWith(name, kSuffix) || EndsWith(name, kPartSuffix)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

}  // namespace platform
