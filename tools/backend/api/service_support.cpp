/*
 * Gives the services their common replies, paging, sample lists, time texts and number parsing.
 * PageOf checks what PagedList relies on, so a page request should come from it. The parsers
 * return nullopt as soon as one element is wrong and never a partial list, which lets a handler
 * refuse the whole request.
 */
#include "backend/api/service_support.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>

#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"

namespace backend::service {

Reply BadField() { return api::ResultReply(result::kBadField, "요청 값이 올바르지 않습니다."); }

Reply Ok() { return api::ResultReply(result::kOk, api::kSuccess); }

std::optional<PageRequest> PageOf(const RecordedRequest& request) {
  std::optional<int> page = api::IntField(request, "page");
  std::optional<int> size = api::IntField(request, "paginate");
  // Values out of range are refused, not clamped. A size of at least 1 also keeps PagedList from
  // dividing by zero.
  if (!page || !size || *page < 1 || *size < 1 || *size > kMaxPageSize) return std::nullopt;
  return PageRequest{*page, *size};
}

api::Json PagedList(const std::vector<api::Json>& all, PageRequest page) {
  const long long total = static_cast<long long>(all.size());
  api::Json list;
  // Rounds up: 41 items at 20 a page give (41 + 19) / 20 = 3. An empty list still has page 1.
  list["last_page"] = total == 0 ? 1 : (total + page.size - 1) / page.size;
  list["total"] = total;
  list["data"] = api::Json::array();
  // 64 bits: a page number near INT_MAX must not overflow.
  const long long first = static_cast<long long>(page.page - 1) * page.size;
  // A page past the end gives empty data with the correct total.
  for (long long i = first; i < total && i < first + page.size; ++i)
    list["data"].push_back(all[static_cast<size_t>(i)]);
  return list;
}

std::vector<api::Json> SampleItems(const std::string& path, const std::string& listKey) {
  const api::Json sample = FixtureStore::Shared().Reply(path);
  if (!sample.is_object() || !sample.contains(listKey)) return {};
  const api::Json& holder = sample.at(listKey);
  // The list may be paged, with its items under "data", or a bare array; both give the same items.
  const api::Json& data = holder.is_object() && holder.contains("data") ? holder.at("data") : holder;
  std::vector<api::Json> items;
  if (data.is_array()) {
    for (const api::Json& item : data) items.push_back(item);
  }
  return items;
}

namespace {

std::string LocalText(std::chrono::system_clock::time_point when) {
  std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  // localtime_r fills the caller's own struct, so concurrent requests do not share a buffer.
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::optional<int> NumberAtLeast(std::string_view text, int minimum) {
  int value = 0;
  auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12a" is refused, as is a number too big for int.
  if (text.empty() || error != std::errc() || last != text.data() + text.size() || value < minimum) return std::nullopt;
  return value;
}

}  // namespace

std::string NowText() { return LocalText(std::chrono::system_clock::now()); }

std::string DaysFromNowText(int days) {
  // Counts days of 24 hours, so the clock time can shift across a daylight saving change.
  return LocalText(std::chrono::system_clock::now() + std::chrono::hours(24) * days);
}

std::optional<std::vector<int>> CommaNumbers(std::string_view text, int minimum) {
  std::vector<int> numbers;
  while (true) {
    size_t comma = text.find(',');
    // An empty text or a trailing comma leaves an empty piece, which fails: "3,8" gives 3 and 8,
    // "3," gives nullopt.
    std::optional<int> n = NumberAtLeast(text.substr(0, comma), minimum);
    if (!n) return std::nullopt;
    numbers.push_back(*n);
    if (comma == std::string_view::npos) return numbers;
    text.remove_prefix(comma + 1);
  }
}

std::optional<std::vector<int>> JsonNumbers(const std::string& text) {
  // With false, bad JSON gives a discarded value instead of an exception.
  api::Json j = api::Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) return std::nullopt;
  std::vector<int> numbers;
  for (const api::Json& v : j) {
    // Tested apart because a huge unsigned value could turn negative as int64_t and slip past the
    // upper limit.
    if (v.is_number_unsigned()) {
      if (v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
    } else if (!v.is_number_integer() || v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX) {
      return std::nullopt;
    }
    numbers.push_back(v.get<int>());
  }
  return numbers;
}

}  // namespace backend::service
