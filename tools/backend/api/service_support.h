#pragma once

// Helpers shared by the service and my-page routes. Internal to the backend.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/api/api_support.h"

namespace backend::service {

// Result codes of these routes that the client does not tell apart; the backend's own choice.
inline constexpr int kItemNotApplied = 1;   // "item/unuse" of an item that is not applied: counted as done
inline constexpr int kNotWriter = 30;       // "writerinfo" for a user who never registered as a writer
inline constexpr int kItemExpired = 70;     // "item/use"
inline constexpr int kItemInUse = 71;       // "item/use"
inline constexpr int kNoSuchItem = 73;      // an item or package the user did not buy
inline constexpr int kNoSuchBook = 74;      // a book that is not the user's
inline constexpr int kAlreadyApplied = 75;  // "mybookpaid" while an application is open or approved
inline constexpr int kNoSuchBookmark = 77;

inline constexpr int kMaxPageSize = 100;

Reply BadField();
Reply Ok();

// A page request: page counts from 1, size from 1 to kMaxPageSize; nullopt when either is off.
struct PageRequest {
  int page = 1;
  int size = 1;
};
std::optional<PageRequest> PageOf(const RecordedRequest& request);
// One page of `all` as a paged list record: last_page, total, data.
api::Json PagedList(const std::vector<api::Json>& all, PageRequest page);

// The items of a sample reply's list: sample[listKey], or sample[listKey]["data"] for a paged list.
std::vector<api::Json> SampleItems(const std::string& path, const std::string& listKey);

// Local time as "yyyy-MM-dd HH:mm:ss", now or `days` from now.
std::string NowText();
std::string DaysFromNowText(int days);

// "3,17,24": decimal numbers of at least `minimum` joined by commas, no blanks and no trailing comma.
std::optional<std::vector<int>> CommaNumbers(std::string_view text, int minimum);
// "[11,12]": a JSON array of integers.
std::optional<std::vector<int>> JsonNumbers(const std::string& text);

}  // namespace backend::service
