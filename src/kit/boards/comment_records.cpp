/*
 * Prepares comment records of different types for display with one set of templates, which works
 * because the fields used here have the same names in each type. Public overloads pick the type
 * and forward to them. Fill derives the display fields from the server's strings, Prepared does so
 * on a copy, and OwnPost writes the fields of a comment just posted.
 */
#include "kit/boards/comment_records.h"

#include <tuple>

#include "content/config/user_prefs.h"
#include "content/tables/table_color.h"
#include "net/messages/support_messages.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_reader.h"

namespace comment_records {

namespace {

template <class R>
void Fill(R& r, const std::string& ownerName, bool isReply) {
  r.endTime = platform::text::ReadDateTime(r.end_dt).value_or(platform::text::LocalDateTime{});
  // An empty colour is tested first so that a bare "#" is not parsed; a colour that fails to parse
  // gets the same default.
  r.color = r.colour.empty() ? DEFAULT_BG_COLOR : ParseTableColor("#" + r.colour).value_or(DEFAULT_BG_COLOR);
  r.ownerName = ownerName;
  r.isReply = isReply;
}

template <class R>
UI::CellRow Prepared(const R& data, const std::string& ownerName, bool isReply) {
  // The row owns this copy, so filling it leaves the caller's record as it was.
  auto record = std::make_shared<R>(data);
  Fill(*record, ownerName, isReply);
  // The copy may bring the flag along from data, so it is reset here.
  record->isBanished = false;
  return RowOf(std::move(record));
}

// Leaves endTime and color alone: those come from Fill, which has to run after this to see the new
// end_dt and colour. Without a user, the name, level and picture keep the values they had.
template <class R>
void OwnPost(R& r, const UserPrefs* user, const std::string& text, const std::string& colour,
             const std::string& startDt, const std::string& endDt) {
  r.content = text;
  if (user) {
    r.nick_nm = user->nickName;
    r.lv = user->level;
    r.profile_url = user->profileUrl;
  }
  r.create_dt = platform::text::FormatDate(platform::Runtime::Instance().LocalNow(), "yyyy-MM-dd HH:mm:ss");
  r.like_cnt = 0;
  r.block_type = 0;
  r.colour = colour;
  r.start_dt = startDt;
  r.end_dt = endDt;
  r.fix_sort = CommentFixStructure::kReleaseSort;
  // An empty end is normal and not logged. An unreadable one stays in end_dt, and Fill later turns
  // it into the default date-time.
  if (!endDt.empty() && !platform::text::ReadDateTime(endDt)) Debug::Log("invalid date time:" + endDt);
}

// Ordered from year down to millisecond, so tuples compare as times do: 10:05 is later than 9:59
// because the hour decides before the minute. The tuple holds references, so t must outlive it.
auto Fields(const platform::text::LocalDateTime& t) {
  return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
}

}  // namespace

void FillClientFields(WorldCategoryCommentStructure& r, const std::string& ownerName, bool isReply) {
  Fill(r, ownerName, isReply);
}
void FillClientFields(WorldCommentStructure& r, const std::string& ownerName, bool isReply) {
  Fill(r, ownerName, isReply);
}
void FillClientFields(CommentStructure& r, const std::string& ownerName, bool isReply) { Fill(r, ownerName, isReply); }

UI::CellRow PreparedRow(const WorldCategoryCommentStructure& data, const std::string& ownerName, bool isReply) {
  return Prepared(data, ownerName, isReply);
}
UI::CellRow PreparedRow(const CommentStructure& data, const std::string& ownerName, bool isReply) {
  return Prepared(data, ownerName, isReply);
}

void FillOwnPost(WorldCategoryCommentStructure& r, const UserPrefs* user, const std::string& text,
                 const std::string& colour, const std::string& startDt, const std::string& endDt) {
  OwnPost(r, user, text, colour, startDt, endDt);
}
void FillOwnPost(CommentStructure& r, const UserPrefs* user, const std::string& text, const std::string& colour,
                 const std::string& startDt, const std::string& endDt) {
  OwnPost(r, user, text, colour, startDt, endDt);
}

bool IsHighlightLive(const platform::text::LocalDateTime& endTime) {
  const platform::text::LocalDateTime now = platform::Runtime::Instance().LocalNow();
  // Strictly later: a highlight that ends exactly now is over. Both sides are compared as local
  // times, with no zone conversion.
  return Fields(endTime) > Fields(now);
}

}  // namespace comment_records
