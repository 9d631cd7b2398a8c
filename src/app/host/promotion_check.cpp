/*
 * Converts the list of hidden promotions between its JSON text and PromotionCheck values. ReadList
 * takes the whole record or nothing: it checks the outer shape, then passes both members of each
 * entry through CheckMember and returns the first failure. WriteList builds the same shape, so its
 * output reads back through ReadList.
 */
#include "app/host/promotion_check.h"

#include <nlohmann/json.hpp>

namespace {

// A member of a stored check: an integer that fits, or the record is damaged (a cast of an out-of-range number
// would wrap or be undefined).
platform::Result<int32_t> CheckMember(const nlohmann::json& check, const char* name) {
  if (!check.is_object()) return platform::Fail("a check is not an object");
  const auto it = check.find(name);
  if (it == check.end()) return platform::Fail(std::string(name) + " is missing");
  const nlohmann::json& v = *it;
  if (!v.is_number_integer()) return platform::Fail(std::string(name) + " is not an integer");
  // The parser keeps non-negative integers as unsigned, so 2147483648 is compared as uint64_t and
  // refused. A negative number takes the signed branch, where -2147483649 falls below INT32_MIN.
  const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                           : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
  if (!fits) return platform::Fail(std::string(name) + " is out of range");
  return static_cast<int32_t>(v.get<int64_t>());
}

}  // namespace

platform::Result<std::vector<PromotionCheck>> PromotionCheck::ReadList(std::string_view text) {
  // With exceptions turned off, malformed or empty text gives a discarded value instead of a
  // throw.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return platform::Fail("the record is not a JSON object");
  const auto datas = document.find("datas");
  if (datas == document.end()) return platform::Fail("datas is missing");
  if (!datas->is_array()) return platform::Fail("datas is not a list");
  std::vector<PromotionCheck> list;
  for (const nlohmann::json& check : *datas) {
    platform::Result<int32_t> key = CheckMember(check, "key");
    if (!key) return platform::Fail(key.error());
    platform::Result<int32_t> day = CheckMember(check, "day");
    if (!day) return platform::Fail(day.error());
    list.push_back({*key, *day});
  }
  return list;
}

std::string PromotionCheck::WriteList(const std::vector<PromotionCheck>& list) {
  // Starting from an explicit array makes an empty list come out as [] and not null. The ordered
  // type keeps key before day; the plain one would sort them.
  nlohmann::ordered_json datas = nlohmann::ordered_json::array();
  for (const PromotionCheck& c : list) datas.push_back({{"key", c.key}, {"day", c.day}});
  return nlohmann::ordered_json{{"datas", datas}}.dump();
}
