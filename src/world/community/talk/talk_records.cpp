/*
 * Turns backend comment structures into list rows, builds the user's own record from an add
 * answer, and settles a further page with the pager. Loaded and newly written records both get
 * isMyself first and then FillClientFields, so the two are prepared alike.
 */
#include "world/community/talk/talk_records.h"

#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "content/config/user_prefs.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/ui_page_comment_base.h"
#include "platform/runtime/runtime.h"
#include "platform/text/date_format.h"

namespace talk_records {

std::vector<UI::CellRow> Rows(const std::vector<WorldCommentStructure>& records, const IWorldUser* user,
                              const std::string& ownerName, bool isReply) {
  std::vector<UI::CellRow> rows;
  rows.reserve(records.size());
  for (const WorldCommentStructure& r : records) {
    // The row gets its own copy, so the caller's vector may go away once the rows are made.
    auto record = std::make_shared<WorldCommentStructure>(r);
    record->isMyself = user && user->IsMyNickName(record->nick_nm);
    comment_records::FillClientFields(*record, ownerName, isReply);
    rows.push_back(comment_records::RowOf(std::move(record)));
  }
  return rows;
}

std::shared_ptr<WorldCommentStructure> OwnRecord(const WorldAddComment_Ack& ack, const std::string& text,
                                                 IWorldUser* user, const std::string& ownerName, bool isReply) {
  auto record = std::make_shared<WorldCommentStructure>();
  record->isMyself = true;
  record->comment_key = ack.comment_key;
  // The second key is what the reply screen finds, likes and deletes a reply by.
  if (isReply) record->comment2_key = ack.comment_key2;
  record->content = text;
  // The time is the local clock's, not one taken from the answer.
  record->create_dt = platform::text::FormatDate(platform::Runtime::Instance().LocalNow(), "yyyy-MM-dd HH:mm:ss");
  record->colour = ack.colour;
  record->start_dt = ack.start_dt;
  record->end_dt = ack.end_dt;
  if (UserPrefs* me = user ? user->User() : nullptr) {
    record->nick_nm = me->nickName;
    record->profile_url = me->profileUrl;
    record->lv = me->level;
  }
  record->fix_sort = UI::UI_Page_CommentBase::kUnpinnedSort;
  comment_records::FillClientFields(*record, ownerName, isReply);
  return record;
}

void ApplyNextPage(UI::UI_Page_CommentBase& board, const UI::Pager::Ticket& ticket,
                   const std::vector<WorldCommentStructure>* records, bool isReply) {
  // Null means the request failed, which is not the same as a page that came without records.
  if (!records) {
    board.pager.Fail(ticket);
    return;
  }
  // Accept runs before the empty check, so the pager also hears of a page with 0 records. A ticket
  // it turns down adds no rows.
  if (!board.pager.Accept(ticket, static_cast<int>(records->size())) || records->empty()) return;
  if (board.scrollView) board.scrollView->AddData(Rows(*records, board.iUser, board.ownerName, isReply));
}

}  // namespace talk_records
