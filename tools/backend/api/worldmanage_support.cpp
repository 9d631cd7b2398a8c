#include "backend/api/worldmanage_support.h"

#include <chrono>
#include <ctime>

#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"

namespace backend::worldmanage {

Reply BadField() { return api::ResultReply(result::kBadField, "요청 값이 올바르지 않습니다."); }

Reply Ok() { return api::ResultReply(result::kOk, api::kSuccess); }

Reply Fail(int err, std::string_view msg) { return api::ResultReply(err, msg); }

std::optional<int> KeyField(const RecordedRequest& request, std::string_view name) {
  if (!request.Field(name)) return std::nullopt;
  std::optional<int> value = api::IntField(request, name);
  if (!value || *value <= 0) return std::nullopt;
  return value;
}

api::Json PagedList(const std::vector<api::Json>& all, const RecordedRequest& request) {
  int page = api::IntField(request, "page").value_or(1);
  int size = api::IntField(request, "paginate").value_or(kDefaultPageSize);
  if (page < 1) page = 1;
  if (size < 1) size = kDefaultPageSize;
  if (size > kMaxPageSize) size = kMaxPageSize;
  const int total = static_cast<int>(all.size());
  const int lastPage = total == 0 ? 1 : (total + size - 1) / size;
  api::Json list;
  list["last_page"] = lastPage;
  list["total"] = total;
  list["data"] = api::Json::array();
  // Computed in 64 bits: a page number near INT_MAX must not overflow.
  const long long first = static_cast<long long>(page - 1) * size;
  for (long long i = first; i < total && i < first + size; ++i) list["data"].push_back(all[static_cast<size_t>(i)]);
  return list;
}

std::vector<api::Json> SampleData(const std::string& path, const std::string& listKey) {
  const api::Json sample = FixtureStore::Shared().Reply(path);
  if (!listKey.empty() && (!sample.is_object() || !sample.contains(listKey))) return {};
  const api::Json& holder = listKey.empty() ? sample : sample.at(listKey);
  const api::Json& data = holder.is_object() && holder.contains("data") ? holder.at("data") : holder;
  std::vector<api::Json> items;
  if (data.is_array()) {
    for (const api::Json& item : data) items.push_back(item);
  }
  return items;
}

namespace {

std::string Format(const char* pattern) {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, pattern, &local);
  return text;
}

}  // namespace

std::string NowText() { return Format("%Y-%m-%d %H:%M:%S"); }
std::string TodayText() { return Format("%Y-%m-%d"); }

bool IsJsonArrayText(const std::string& text) {
  api::Json j = api::Json::parse(text, nullptr, false);
  return !j.is_discarded() && j.is_array();
}

bool IsJsonObjectText(const std::string& text) {
  api::Json j = api::Json::parse(text, nullptr, false);
  return !j.is_discarded() && j.is_object();
}

size_t CharacterCount(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xc0) != 0x80) ++n;
  }
  return n;
}

}  // namespace backend::worldmanage
