/*
 * Helpers that the feed's route handlers share: they check a request's paging, cut one page out of
 * a full list, load sample items and build the common short replies. A handler calls Paging first
 * and, if that gives a value, passes it on to PageOf, which relies on both numbers being at least
 * 1.
 */
#include "backend/api/home_lists.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"

namespace backend::home {

std::optional<std::pair<int, int>> Paging(const RecordedRequest& request) {
  std::optional<int> page = api::IntField(request, "page");
  std::optional<int> paginate = api::IntField(request, "paginate");
  if (!page || !paginate || *page < 1 || *paginate < 1 || *paginate > kMaxPageSize) return std::nullopt;
  return std::make_pair(*page, *paginate);
}

api::Json PageOf(const std::vector<api::Json>& items, int page, int paginate) {
  api::Json list;
  const long long total = static_cast<long long>(items.size());
  // Rounds up: 45 items at 20 a page give (45 + 19) / 20 = 3. An empty list still has page 1 as
  // its last.
  list["last_page"] = std::max<long long>(1, (total + paginate - 1) / paginate);
  list["total"] = total;
  list["data"] = api::Json::array();
  // 64 bits: a page number near INT_MAX must not overflow.
  const long long first = static_cast<long long>(page - 1) * paginate;
  for (long long i = first; i < total && i < first + paginate; ++i)
    list["data"].push_back(items[static_cast<size_t>(i)]);
  return list;
}

std::vector<api::Json> SampleItems(const std::string& path, const std::string& listKey) {
  const api::Json sample = FixtureStore::Shared().Reply(path);
  if (!sample.is_object() || !sample.contains(listKey)) return {};
  const api::Json& holder = sample.at(listKey);
  // The sample may hold the items directly or inside a paged list's "data".
  const api::Json& data = holder.is_object() && holder.contains("data") ? holder.at("data") : holder;
  if (!data.is_array()) return {};
  return std::vector<api::Json>(data.begin(), data.end());
}

api::Json Without(api::Json item, std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys) item.erase(std::string(key));
  return item;
}

std::string NowText() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // localtime_r fills this local struct, whereas localtime shares one buffer between threads.
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

Reply BadField() { return api::ResultReply(result::kBadField, "요청 값이 올바르지 않습니다."); }
Reply Ok() { return api::ResultReply(result::kOk, api::kSuccess); }

}  // namespace backend::home
