#include "kit/boards/comment_records.h"

#include <tuple>

#include "content/tables/table_color.h"
#include "platform/runtime/runtime.h"
#include "platform/text/date_time_reader.h"

namespace comment_records {

namespace {

template <class R>
void Fill(R& r, const std::string& ownerName, bool isReply) {
  r.endTime = platform::text::ReadDateTime(r.end_dt).value_or(platform::text::LocalDateTime{});
  r.color = r.colour.empty() ? DEFAULT_BG_COLOR : ParseTableColor("#" + r.colour).value_or(DEFAULT_BG_COLOR);
  r.ownerName = ownerName;
  r.isReply = isReply;
}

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

bool IsHighlightLive(const platform::text::LocalDateTime& endTime) {
  const platform::text::LocalDateTime now = platform::Runtime::Instance().LocalNow();
  return Fields(endTime) > Fields(now);
}

}  // namespace comment_records
