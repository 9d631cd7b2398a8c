#pragma once

// Helpers shared by the world routes. Internal to the backend.

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/api_support.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/stores/account_store.h"

namespace backend::world {

using api::Json;

inline constexpr int kDefaultPageSize = 20;
inline constexpr int kMaxPageSize = 100;
inline constexpr int kNotPinned = 99;
inline constexpr int kCategoryFactor = 10;  // world_list_key = world_key * 10 + n
inline constexpr int kPageFactor = 100;     // a sample page = world_list_key * 100 + n
inline constexpr int kCharacterCatalog = 2;
inline constexpr int kRoleOwner = 1;
// A stored page that is in no list: a page a check reserved for a new sheet until it is published, or a
// page under review until its world's owner approves it.
inline constexpr char kUnlisted[] = "reserved_for_sheet";

inline Json Sample(const std::string& path) { return FixtureStore::Shared().Reply(path); }

// An int of a stored record; 0 when it is missing or not an int.
inline int IntOf(const Json& record, const char* key) {
  auto it = record.find(key);
  return it != record.end() && it->is_number_integer() ? it->get<int>() : 0;
}

inline std::string TextOf(const Json& record, const char* key) {
  auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

inline Reply BadField() { return api::ResultReply(result::kBadField, "요청 값이 올바르지 않습니다."); }

// One page of items as a paged list record: {"last_page", "total", "data"}.
inline Json Paged(const std::vector<Json>& items, int page, int paginate) {
  if (page < 1) page = 1;
  if (paginate < 1) paginate = kDefaultPageSize;
  if (paginate > kMaxPageSize) paginate = kMaxPageSize;
  const int total = static_cast<int>(items.size());
  Json list;
  list["last_page"] = total == 0 ? 1 : (total + paginate - 1) / paginate;
  list["total"] = total;
  list["data"] = Json::array();
  const long first = static_cast<long>(page - 1) * paginate;
  for (long i = first; i < total && i < first + paginate; ++i) list["data"].push_back(items[static_cast<size_t>(i)]);
  return list;
}

// The server's local time as "yyyy-MM-dd HH:mm:ss".
inline std::string Now() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// The int fields of a request, or nothing when one of them is not a decimal int.
template <class... Names>
std::optional<std::vector<int>> IntFields(const RecordedRequest& request, Names... names) {
  std::vector<int> values;
  for (const char* name : {names...}) {
    std::optional<int> v = api::IntField(request, name);
    if (!v) return std::nullopt;
    values.push_back(*v);
  }
  return values;
}

// A reply of an action that earns experience: the result block and the experience counters
// after `gained` points were added to the account.
inline Json ExpReply(AccountStore& accounts, const Account& account, int worldKey, int gained) {
  int exp = account.exp;
  int level = account.level;
  accounts.Update(account.userKey, [&](Account& a) {
    a.exp += gained;
    exp = a.exp;
    level = a.level;
  });
  Json body;
  body["result"] = api::Result(result::kOk);
  body["world_key"] = worldKey;
  body["book_key"] = 0;
  body["chapter_key"] = 0;
  body["exp_type"] = gained > 0 ? 1 : 0;
  body["user_exp"] = gained > 0 ? exp : 0;
  body["user_lv"] = level;
  body["world_exp"] = 0;
  body["world_lv"] = 0;
  body["mission_key"] = 0;
  body["msn_completed"] = 0;
  return body;
}

}  // namespace backend::world
