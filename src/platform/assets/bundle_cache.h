#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/assets/hash128.h"

namespace platform {

// The on-disk download cache of bundles, in a folder of the data folder, keyed by bundle name and
// content hash: a start-up after the first downloads only the bundles whose hash changed. A cached
// file whose bytes no longer match its hash is treated as absent and removed. Main thread only.
class BundleCache {
 public:
  explicit BundleCache(std::filesystem::path folder);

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
  void ClearAll();
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace platform
