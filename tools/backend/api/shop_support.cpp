/*
 * Shared building blocks for the route handlers: short replies, paging, sample lists, clock texts
 * and input checks. A handler reads its page with PageOf, gathers its rows and hands both to
 * Paged, which relies on the ranges PageOf has checked. SampleList reads fixture replies, and both
 * clock texts start from the same local time. Nothing here keeps state between calls, and a failed
 * check only returns false or nullopt, so the choice of reply stays with the caller.
 */
#include "backend/api/shop_support.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"

namespace backend::shop {

Reply BadField() { return api::ResultReply(result::kBadField, "요청 값이 올바르지 않습니다."); }
Reply Ok() { return api::ResultReply(result::kOk, api::kSuccess); }
Reply Fail(int err, std::string_view msg) { return api::ResultReply(err, msg); }

std::optional<PageAsk> PageOf(const RecordedRequest& request) {
  std::optional<int> page = api::IntField(request, "page");
  std::optional<int> paginate = api::IntField(request, "paginate");
  if (!page || !paginate || *page < 1 || *paginate < 1 || *paginate > kMaxPageSize) return std::nullopt;
  return PageAsk{*page, *paginate};
}

api::Json Paged(const std::vector<api::Json>& all, const PageAsk& ask) {
  const size_t total = all.size();
  const size_t size = static_cast<size_t>(ask.paginate);
  api::Json list;
  // Rounds up: 161 rows at 50 a page give (161 + 49) / 50 = 4.
  list["last_page"] = std::max<size_t>(1, (total + size - 1) / size);
  list["total"] = total;
  // Set before the loop so that a page past the end still sends an empty array.
  list["data"] = api::Json::array();
  const size_t first = (static_cast<size_t>(ask.page) - 1) * size;
  for (size_t i = first; i < total && i < first + size; ++i) list["data"].push_back(all[i]);
  return list;
}

std::vector<api::Json> SampleList(const std::string& path, const std::string& key) {
  const api::Json sample = FixtureStore::Shared().Reply(path);
  std::vector<api::Json> items;
  if (!sample.is_object() || !sample.contains(key) || !sample.at(key).is_array()) return items;
  for (const api::Json& item : sample.at(key)) items.push_back(item);
  return items;
}

namespace {

std::tm LocalNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

std::string NowText() {
  std::tm local = LocalNow();
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::string MonthDayText(int monthsBack, int day, const char* time) {
  std::tm local = LocalNow();
  // Counting months from 1900 makes the step over a year end plain arithmetic: January 2025 is 125
  // * 12 + 0 = 1500, one month back is 1499, which splits into 124 and 11, December 2024.
  int month = local.tm_year * 12 + local.tm_mon - monthsBack;
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %s", month / 12 + 1900, month % 12 + 1, day, time);
  return text;
}

bool IsUsableEmail(std::string_view email) {
  constexpr size_t kMaxEmailBytes = 254;
  if (email.empty() || email.size() > kMaxEmailBytes || !api::IsValidUtf8(email)) return false;
  size_t at = email.find('@');
  if (at == 0 || at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos) return false;
  std::string_view domain = email.substr(at + 1);
  size_t dot = domain.find('.');
  if (dot == 0 || dot == std::string_view::npos || domain.back() == '.') return false;
  return std::none_of(email.begin(), email.end(), [](char c) {
    // Unsigned, because a UTF-8 byte above 0x7f can be negative as a char and would then count as
    // a control character.
    auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 0x7f;
  });
}

bool IsUsableText(std::string_view text, size_t maxCharacters) {
  if (!api::IsValidUtf8(text)) return false;
  size_t characters = 0;
  bool onlyBlanks = true;
  for (unsigned char c : text) {
    if (c < 0x20 && c != '\n') return false;
    // Continuation bytes are skipped, so a Hangul syllable of three bytes counts once.
    if ((c & 0xc0) != 0x80) ++characters;
    if (c != ' ' && c != '\n') onlyBlanks = false;
  }
  return characters >= 1 && characters <= maxCharacters && !onlyBlanks;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsValidRegistrationNo(std::string_view front, std::string_view back) {
  if (front.size() != 6 || back.size() != 7 || !IsDigits(front) || !IsDigits(back)) return false;
  const std::string number = std::string(front) + std::string(back);
  int sum = 0;
  // The weights run from 2 to 9, then from 2 to 5. A sum of 100 leaves 1 by 11, so the resident
  // digit is 10 % 10 = 0 and the foreign one 2.
  for (int i = 0; i < 12; ++i) sum += (number[i] - '0') * (i % 8 + 2);
  const int resident = (11 - sum % 11) % 10;
  const int seventh = number[6] - '0';
  if (seventh < 5 || seventh > 8) return number[12] - '0' == resident;
  if (((number[7] - '0') * 10 + (number[8] - '0')) % 2 != 0) return false;
  return number[12] - '0' == (resident + 2) % 10;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace backend::shop
