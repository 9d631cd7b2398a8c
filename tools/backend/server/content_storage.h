#pragma once

// The content storage the client downloads at start-up: the app configuration per version, the contents
// configuration per server target, the bundle list, the manifest, the bundles and the stored pictures,
// served under "/storage/" from the folder the content builder wrote. Internal to the backend.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "backend/server/deployment.h"
#include "backend/server/recorded_request.h"
#include "backend/server/reply.h"
#include "backend/server/route_table.h"

namespace backend {

class ContentStorage {
 public:
  static constexpr const char* kPrefix = "/storage/";
  // What the sources write where the backend's own address belongs ("http://127.0.0.1:PORT").
  static constexpr const char* kOriginMark = "{origin}";

  // The folder the build wrote.
  static std::filesystem::path DefaultFolder();

  ContentStorage(std::filesystem::path folder, const Deployment& deployment);
  void Register(RouteTable& routes);

  // A test's answer for one path below "/storage/" ("lumen_deck/config/android/config_v1.4.2.json"), in
  // place of the stored file or where there is none; a later one for the same path replaces it.
  void SetContent(const std::string& path, int status, std::string body);
  void ClearContent();

  // A path with "..", a backslash or an empty segment, or one that leads out of the folder (through a
  // link), is refused with 400; a path with no file behind it is 404. In .json and .txt bodies every
  // "{origin}" becomes the backend's base address. A request whose If-None-Match names the content hash of what
  // would be served ("\"" + 32 hex digits + "\"") is answered 304 with no body.
  Reply Serve(const RecordedRequest& request) const;

 private:
  struct Override {
    int status = 200;
    std::string body;
  };

  Reply Answer(const RecordedRequest& request, const std::string& path, int status, std::string body) const;

  std::filesystem::path folder_;
  const Deployment& deployment_;
  mutable std::mutex mutex_;
  std::map<std::string, Override> overrides_;
};

}  // namespace backend
