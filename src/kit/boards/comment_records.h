#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/lists/cell_data_container.h"
#include "net/messages/reading_messages.h"
#include "net/messages/world_talk_messages.h"
#include "platform/scene/math.h"
#include "platform/text/date_format.h"

struct UserPrefs;

// What the comment boards read alike from the three comment records (page comments, talk posts, chapter
// comments): the same facts live under different field names, and a board's rows may hold any of them.
namespace comment_records {

// The colour of a comment without a live highlight.
inline constexpr platform::Color DEFAULT_BG_COLOR{250.0f / 255, 250.0f / 255, 250.0f / 255, 1};

inline int32_t CommentKeyOf(const WorldCategoryCommentStructure& r) { return r.wdetailcomment_key; }
inline int32_t CommentKeyOf(const WorldCommentStructure& r) { return r.comment_key; }
inline int32_t CommentKeyOf(const CommentStructure& r) { return r.comment_key; }

// The signed-in user's like flag (1: liked).
inline int32_t LikeFlagOf(const WorldCategoryCommentStructure& r) { return r.like_status; }
inline int32_t LikeFlagOf(const WorldCommentStructure& r) { return r.like_status; }
inline int32_t LikeFlagOf(const CommentStructure& r) { return r.status; }

inline void SetLike(WorldCategoryCommentStructure& r, bool isLike, int32_t count) {
  r.like_status = isLike ? 1 : 0;
  r.like_cnt = count;
}
inline void SetLike(WorldCommentStructure& r, bool isLike, int32_t count) {
  r.like_status = isLike ? 1 : 0;
  r.like_cnt = count;
}
inline void SetLike(CommentStructure& r, bool isLike, int32_t count) {
  r.status = isLike ? 1 : 0;
  r.like_cnt = count;
}

// endTime from end_dt (the earliest date-time when it does not read), color from "#" + colour (the plain
// background when it does not read), ownerName and isReply.
void FillClientFields(WorldCategoryCommentStructure& r, const std::string& ownerName, bool isReply);
void FillClientFields(WorldCommentStructure& r, const std::string& ownerName, bool isReply);
void FillClientFields(CommentStructure& r, const std::string& ownerName, bool isReply);

// A copy of the record with its client fields filled (and not banished), in a row of its own.
UI::CellRow PreparedRow(const WorldCategoryCommentStructure& data, const std::string& ownerName, bool isReply);
UI::CellRow PreparedRow(const CommentStructure& data, const std::string& ownerName, bool isReply);

// What the signed-in user just wrote, as a list shows it before the server lists it: their name, level and
// picture, written now, no likes, not pinned, with the decoration of the server's answer. An end the date reader
// cannot read is logged, and gives no highlight.
void FillOwnPost(WorldCategoryCommentStructure& r, const UserPrefs* user, const std::string& text,
                 const std::string& colour, const std::string& startDt, const std::string& endDt);
void FillOwnPost(CommentStructure& r, const UserPrefs* user, const std::string& text, const std::string& colour,
                 const std::string& startDt, const std::string& endDt);

// True while the highlight of a comment ending at endTime lasts.
bool IsHighlightLive(const platform::text::LocalDateTime& endTime);

// Calls f with the row's record, whichever of the three kinds it holds; false for a placeholder row or a row of
// another type.
template <class F>
bool VisitRecord(const UI::CellRow& row, F&& f) {
  if (!row) return false;
  if (auto r = row->Data<WorldCategoryCommentStructure>()) {
    f(*r);
    return true;
  }
  if (auto r = row->Data<WorldCommentStructure>()) {
    f(*r);
    return true;
  }
  if (auto r = row->Data<CommentStructure>()) {
    f(*r);
    return true;
  }
  return false;
}

// A row holding the record; a row without a record is a precede row.
template <class R>
UI::CellRow RowOf(std::shared_ptr<R> record) {
  auto row = std::make_shared<UI::CellDataContainer>();
  if (record) row->SetData(std::move(record));
  return row;
}

}  // namespace comment_records
