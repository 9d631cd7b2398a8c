/*
 * Turns a GET below the route prefix into a reply built from a file on disk or from an answer set
 * beforehand. Serve strips the prefix, looks in the overrides first, and only then checks the
 * path, resolves links and reads the file. Both ways end in Answer, which fills in the base
 * address, compares the entity tag and picks the content type. The overrides are the only state
 * that changes after construction, and one mutex guards them.
 */
#include "backend/server/content_storage.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "backend/api/api_support.h"
#include "backend/api/result_codes.h"
#include "platform/assets/hash128.h"
#include "platform/text/relative_path.h"

#ifndef LUMENDECK_CONTENT_DIR
#define LUMENDECK_CONTENT_DIR ""
#endif

namespace backend {
namespace {

namespace fs = std::filesystem;

// Compares whole path components, so "/a/store2/x" is not inside "/a/store". The folder itself
// does not count as inside, because something must be left after its last component. Both paths
// must already be resolved.
bool IsInside(const fs::path& file, const fs::path& folder) {
  auto f = file.begin();
  for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
    if (f == file.end() || *f != *d) return false;
  }
  return f != file.end();
}

// A dot in a folder name does not count: "v1.4.2/list" gives an empty extension, while "a/B.JPG"
// gives "jpg".
std::string Extension(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  for (char& c : ext) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ext;
}

std::string ContentType(const std::string& extension) {
  if (extension == "json") return "application/json; charset=utf-8";
  if (extension == "txt") return "text/plain; charset=utf-8";
  if (extension == "png") return "image/png";
  if (extension == "jpg" || extension == "jpeg") return "image/jpeg";
  if (extension == "mp4") return "video/mp4";
  // Bundles and the manifest have no extension.
  return "application/octet-stream";
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Header names are not case-sensitive.
std::optional<std::string> HeaderValue(const RecordedRequest& request, std::string_view name) {
  for (const auto& [key, value] : request.headers)
    if (SameLetters(key, name)) return value;
  return std::nullopt;
}

void ReplaceAll(std::string& text, std::string_view mark, const std::string& value) {
  // The search goes on behind the inserted value, so a value that contains the mark cannot loop
  // forever.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
    text.replace(at, mark.size(), value);
  }
}

}  // namespace

fs::path ContentStorage::DefaultFolder() { return fs::path(LUMENDECK_CONTENT_DIR); }

// The deployment is kept by reference and must outlive this object; its base address is read anew
// for each text reply.
ContentStorage::ContentStorage(fs::path folder, const Deployment& deployment)
    : folder_(std::move(folder)), deployment_(deployment) {}

void ContentStorage::Register(RouteTable& routes) {
  // The handler captures this, so the object must stay alive and in place while the routes are in
  // use.
  routes.AddPrefix("GET", kPrefix, [this](const RecordedRequest& request) { return Serve(request); });
}

void ContentStorage::SetContent(const std::string& path, int status, std::string body) {
  std::lock_guard lock(mutex_);
  overrides_[path] = {status, std::move(body)};
}

void ContentStorage::ClearContent() {
  std::lock_guard lock(mutex_);
  overrides_.clear();
}

Reply ContentStorage::Serve(const RecordedRequest& request) const {
  const std::string path = request.path.substr(std::string_view(kPrefix).size());
  {
    // The lock is held until Answer returns; Answer takes no lock itself. Overrides match the
    // exact path text before any path check.
    std::lock_guard lock(mutex_);
    if (auto it = overrides_.find(path); it != overrides_.end()) {
      return Answer(request, path, it->second.status, it->second.body);
    }
  }
  if (!platform::text::IsPlainRelativePath(path))
    return api::ResultReply(result::kBadRequest, "잘못된 경로입니다.", 400);
  std::error_code error;
  // The folder is resolved too, or a link on the way to it would make IsInside refuse its own
  // files.
  const fs::path folder = fs::canonical(folder_, error);
  if (error) return api::ResultReply(result::kNotFound, "파일을 찾을 수 없습니다.", 404);
  // The weak form accepts a missing file, which then gets 404 below instead of 400 here.
  const fs::path file = fs::weakly_canonical(folder / path, error);
  // A link inside the folder may point anywhere; only what really lies inside is served.
  if (error || !IsInside(file, folder)) return api::ResultReply(result::kBadRequest, "잘못된 경로입니다.", 400);
  if (!fs::is_regular_file(file, error)) return api::ResultReply(result::kNotFound, "파일을 찾을 수 없습니다.", 404);
  std::ifstream in(file, std::ios::binary);
  std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return api::ResultReply(result::kServerError, "파일을 읽을 수 없습니다.", 500);
  return Answer(request, path, 200, std::move(body));
}

Reply ContentStorage::Answer(const RecordedRequest& request, const std::string& path, int status,
                             std::string body) const {
  const std::string extension = Extension(path);
  // The address goes in before the hash is taken, so the tag covers the bytes sent. Other types,
  // such as bundles, stay byte for byte.
  if (extension == "json" || extension == "txt") ReplaceAll(body, kOriginMark, deployment_.baseUrl);
  // The entity tag of a stored file is the content hash of what is served, so a client that kept a copy can
  // name it without having been told.
  if (status == 200) {
    const std::optional<std::string> asked = HeaderValue(request, "If-None-Match");
    if (asked && *asked == platform::Hash128::Of(body).EntityTag()) return {304, "", ContentType(extension)};
  }
  return {status, std::move(body), ContentType(extension)};
}

}  // namespace backend
