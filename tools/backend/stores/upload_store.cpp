#include "backend/stores/upload_store.h"

#include <string_view>

namespace backend {
namespace {

struct Kind {
  const char* extension;
  const char* contentType;
};

// Pictures are named after what their first bytes say they are; anything else is kept as it came.
Kind Sniff(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return {"png", "image/png"};
  if (bytes.starts_with("\xff\xd8\xff")) return {"jpg", "image/jpeg"};
  if (bytes.starts_with("GIF8")) return {"gif", "image/gif"};
  if (bytes.size() >= 12 && bytes.substr(4, 4) == "ftyp") return {"mp4", "video/mp4"};
  return {"bin", "application/octet-stream"};
}

}  // namespace

std::string UploadStore::Store(int type, std::string bytes) {
  Kind kind = Sniff(bytes);
  std::lock_guard lock(mutex_);
  std::string path = "upload/" + std::to_string(type) + "/" + std::to_string(nextKey_++) + "." + kind.extension;
  files_[path] = StoredFile{kind.contentType, std::move(bytes)};
  return path;
}

std::optional<UploadStore::StoredFile> UploadStore::Find(const std::string& relativePath) const {
  std::lock_guard lock(mutex_);
  auto it = files_.find(relativePath);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

}  // namespace backend
