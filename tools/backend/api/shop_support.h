#pragma once

// Helpers of the search, shop, world list and writer income routes. Internal to the backend.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/api/api_support.h"

namespace backend::shop {

// Result codes of these routes. The client tells apart those it reacts to; the rest are ours.
inline constexpr int kNotExist = 1;         // no such item, product, order, world or bank
inline constexpr int kWorldTitleTaken = 2;  // "worldtitlecheck", "worldadd", "worldadd_V1"
inline constexpr int kNotOwner = 3;         // the world belongs to another user
inline constexpr int kBadOrder = 7;         // the order is not the user's or was settled already
inline constexpr int kBadReceipt = 8;       // "verifyreceipt": no purchase of the store stands behind it
inline constexpr int kNotWriter = 22;       // the income routes need a registered writer
inline constexpr int kEmailTaken = 23;      // "writerinsert", "writeremailedit"
inline constexpr int kWriterAlready = 24;   // "writerinsert", "jpwriterinsert"
inline constexpr int kNotEnoughCoin = 72;
inline constexpr int kPurchasedAlready = 78;
inline constexpr int kWithdrawOutOfRange = 900;  // outside the amounts paid out in one request
inline constexpr int kWithdrawUnverified = 901;  // the writer's identity is not verified
inline constexpr int kWithdrawOverflow = 902;    // more than the balance
inline constexpr int kWithdrawPending = 903;     // this month's request was taken already
inline constexpr int kNoBankAccount = 904;       // no payout account saved
inline constexpr int kBadRegistrationNo = 905;   // not 6 + 7 digits, or the check digit fails
inline constexpr int kHolderMismatch = 906;      // the holder's name is not the saved account's
inline constexpr int kBadAdType = 1030;          // "ads/watchcount", "ads/watch": not a reward item
inline constexpr int kAdsNotWatched = 1031;      // the reward item before its ads were watched

inline constexpr int kMaxPageSize = 200;

Reply BadField();
Reply Ok();
Reply Fail(int err, std::string_view msg);

// A page number (from 1) and size read from the request; nullopt when either is missing, not a
// number or out of range.
struct PageAsk {
  int page = 1;
  int paginate = 1;
};
std::optional<PageAsk> PageOf(const RecordedRequest& request);
// One page of `all` as {"last_page", "total", "data"}; the last page is at least 1.
api::Json Paged(const std::vector<api::Json>& all, const PageAsk& ask);

// The array under `key` of a sample reply; empty when the sample holds no such array.
std::vector<api::Json> SampleList(const std::string& path, const std::string& key);

// The backend's wall clock as "yyyy-MM-dd HH:mm:ss", and the same `monthsBack` months earlier
// on day `day` at `time` ("HH:mm:ss").
std::string NowText();
std::string MonthDayText(int monthsBack, int day, const char* time);

bool IsUsableEmail(std::string_view email);
// Valid UTF-8 with at least one character that is not a blank, at most maxCharacters long.
bool IsUsableText(std::string_view text, size_t maxCharacters);
bool IsDigits(std::string_view text);
// A resident (7th digit not 5 to 8) or foreign registration number whose check digit holds.
bool IsValidRegistrationNo(std::string_view front, std::string_view back);
bool Contains(std::string_view text, std::string_view part);

}  // namespace backend::shop
