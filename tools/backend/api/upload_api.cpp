#include "backend/api/upload_api.h"

#include <map>
#include <string>

#include "backend/api/api_routes.h"
#include "backend/api/api_support.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"

namespace backend {
namespace {

// Profile, book cover, world media, widget background, image widget.
constexpr int kFirstUploadType = 0;
constexpr int kLastUploadType = 4;

// The pictures that the sample data names without a file of their own, each shown as one that the content storage
// holds (fixtures/sample_pictures.json); a name it does not list is served as it is.
const std::string& StandInFor(const std::string& name) {
  static const std::map<std::string, std::string> standIns = [] {
    std::map<std::string, std::string> map;
    api::Json file = FixtureStore::ParseFile(FixtureStore::DefaultFolder().parent_path() / "sample_pictures.json");
    if (!file.is_object() || !file["stand_ins"].is_object()) return map;
    for (const auto& [picture, shownAs] : file["stand_ins"].items())
      if (shownAs.is_string()) map.emplace(picture, shownAs.get<std::string>());
    return map;
  }();
  auto it = standIns.find(name);
  return it == standIns.end() ? name : it->second;
}

}  // namespace

UploadApi::UploadApi(AccountStore& accounts) : accounts_(accounts) {}

void UploadApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  routes.SignedIn("imgstore", &UploadApi::Store);
  table.AddPrefix("GET", "/img/", [this](const RecordedRequest& request) { return Serve(request); });
}

Reply UploadApi::Store(const RecordedRequest& request) {
  std::optional<int> type = api::IntField(request, "type");
  if (!type || *type < kFirstUploadType || *type > kLastUploadType) {
    return api::ResultReply(result::kBadField, "업로드 종류가 올바르지 않습니다.");
  }
  // The file part is named "image"; a client that sends it without a file name still counts.
  std::string bytes;
  if (const FilePart* part = request.File("image")) {
    bytes = part->bytes;
  } else if (std::optional<std::string> field = request.Field("image")) {
    bytes = *field;
  }
  if (bytes.empty()) return api::ResultReply(result::kBadField, "업로드할 파일이 없습니다.");
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["img_url"] = files_.Store(*type, std::move(bytes));
  return api::JsonReply(body);
}

Reply UploadApi::Serve(const RecordedRequest& request) const {
  std::string relative = request.path.substr(std::string_view("/img/").size());
  std::optional<UploadStore::StoredFile> file = files_.Find(relative);
  if (!file && samples_) {
    RecordedRequest sample = request;
    sample.path = std::string("/storage/images/") + StandInFor(relative);
    return samples_(sample);
  }
  if (!file) return api::ResultReply(result::kNotFound, "파일을 찾을 수 없습니다.", 404);
  return {200, file->bytes, file->contentType};
}

}  // namespace backend
