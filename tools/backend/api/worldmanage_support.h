#pragma once

// Helpers shared by the world management, widget and vote routes. Internal to the backend.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/api/api_support.h"

namespace backend::worldmanage {

// Result codes of these routes. The client tells apart those it reacts to; the rest are ours.
inline constexpr int kNotExist = 1;        // no such item, vote, option or page
inline constexpr int kAlreadyDone = 2;     // attended or visited today already: counted as done
inline constexpr int kAlreadyDecided = 3;  // an application or page was decided before
inline constexpr int kNoWorld = 44;        // the world does not exist or was deleted
inline constexpr int kNotMember = 45;      // the named user is not a member of the world
inline constexpr int kMemberAlready = 46;  // the applicant is a member already
inline constexpr int kMembersFull = 47;    // the world has no room for another member
inline constexpr int kNotOwner = 48;       // the world is another user's
inline constexpr int kLeftMember = 60;     // the applicant was banished from the world
inline constexpr int kTooManyPages = 71;   // a world home has all the pages it may have
inline constexpr int kVoteClosed = 61;     // the vote has ended
inline constexpr int kVotedAlready = 62;   // the user voted for that option already
inline constexpr int kNotVoted = 63;       // nothing to cancel
inline constexpr int kNotEnoughCoin = 72;
inline constexpr int kPurchasedAlready = 78;

inline constexpr int kDefaultPageSize = 10;
inline constexpr int kMaxPageSize = 50;

Reply BadField();
Reply Ok();
Reply Fail(int err, std::string_view msg);

// A positive int field; nullopt when missing, not a number or not above 0.
std::optional<int> KeyField(const RecordedRequest& request, std::string_view name);

// One page of `all` as a paged list record {"last_page", "total", "data"}, by the request's
// `page` (from 1) and `paginate`; a missing or bad size takes the default, a large one the maximum.
api::Json PagedList(const std::vector<api::Json>& all, const RecordedRequest& request);

// The `data` array of a sample reply, found under `listKey` (or at the top when empty).
std::vector<api::Json> SampleData(const std::string& path, const std::string& listKey);

// The backend's wall clock as "yyyy-MM-dd HH:mm:ss" and as the day "yyyy-MM-dd".
std::string NowText();
std::string TodayText();

// A JSON text that parses to a value of the given kind.
bool IsJsonArrayText(const std::string& text);
bool IsJsonObjectText(const std::string& text);
// Characters, not bytes, of a valid UTF-8 text.
size_t CharacterCount(std::string_view text);

}  // namespace backend::worldmanage
