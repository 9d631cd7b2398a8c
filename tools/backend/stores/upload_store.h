#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace backend {

// Files stored by uploads, in memory, under relative paths such as "upload/0/1.png" that the
// client appends to the image base address.
class UploadStore {
 public:
  struct StoredFile {
    std::string contentType;
    std::string bytes;
  };

  // Stores the bytes under the upload kind and returns the relative path.
  std::string Store(int type, std::string bytes);
  std::optional<StoredFile> Find(const std::string& relativePath) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, StoredFile> files_;
  int nextKey_ = 1;
};

}  // namespace backend
