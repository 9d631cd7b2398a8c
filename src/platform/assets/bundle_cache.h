#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/assets/hash128.h"
#include "platform/runtime/worker_queue.h"

namespace platform {

// The on-disk download cache of bundles, in a folder of the data folder, keyed by bundle name and
// content hash: a start-up after the first downloads only the bundles whose hash changed. A cached
// file whose bytes no longer match its hash is treated as absent and removed. Called from the main
// thread; PutInBackground's writes run on the cache's own worker thread.
class BundleCache {
 public:
  explicit BundleCache(std::filesystem::path folder);
  // Finishes the writes handed over first.
  ~BundleCache();
  BundleCache(const BundleCache&) = delete;
  BundleCache& operator=(const BundleCache&) = delete;

  // The folder exists and can be written.
  bool ready() const;
  std::optional<std::string> Get(const std::string& bundleName, const Hash128& hash) const;
  // The one version kept of the name, whatever its hash: for a bundle whose hash nothing lists (the
  // manifest), asked again only on a conditional request.
  struct Cached {
    Hash128 hash;
    std::string bytes;
  };
  std::optional<Cached> GetAny(const std::string& bundleName) const;
  // Stores the bytes under the name and hash and drops the name's other versions. Written to a
  // temporary file first, so a crash never leaves half a bundle under a valid key.
  bool Put(const std::string& bundleName, const Hash128& hash, const std::string& bytes);
  // Put on the worker thread: returns at once. Until that write has ended, Get and GetAny of the name
  // serve these bytes from memory, so a read right after never misses them or finds half of them.
  void PutInBackground(const std::string& bundleName, const Hash128& hash, std::string bytes);
  // Blocks until every write handed over has ended (tests).
  void Flush();
  // Waits for the writes handed over, then removes every cached file.
  void ClearAll();
  const std::filesystem::path& folder() const { return folder_; }

 private:
  // The newest bytes handed to the worker for a name, until written.
  struct Pending {
    Hash128 hash;
    std::shared_ptr<const std::string> bytes;
    uint64_t serial = 0;
  };
  std::optional<Cached> PendingCopy(const std::string& bundleName) const;

  std::filesystem::path folder_;
  mutable std::mutex pendingMutex_;
  std::map<std::string, Pending> pending_;
  uint64_t nextSerial_ = 1;
  // Last, so that it finishes its writes while the rest is whole.
  std::unique_ptr<WorkerQueue> writer_;
};

}  // namespace platform
