#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/lists/pager.h"
#include "net/messages/world_talk_messages.h"

class IWorldUser;

namespace UI {
class UI_Page_CommentBase;
}

// The rows of the talk board and of its replies, made alike from what the backend sends and what the user writes.
namespace talk_records {

// One row per post or reply, each with its client fields: the writer's own mark, the highlight's end and colour,
// the world owner's nickname.
std::vector<UI::CellRow> Rows(const std::vector<WorldCommentStructure>& records, const IWorldUser* user,
                              const std::string& ownerName, bool isReply);

// The user's own post or reply as the add answer describes it, written now.
std::shared_ptr<WorldCommentStructure> OwnRecord(const WorldAddComment_Ack& ack, const std::string& text,
                                                 IWorldUser* user, const std::string& ownerName, bool isReply);

// A further page: none (it did not come) gives the page number back for the next end of the list, an empty one
// ends the list, any other is appended.
void ApplyNextPage(UI::UI_Page_CommentBase& board, const UI::Pager::Ticket& ticket,
                   const std::vector<WorldCommentStructure>* records, bool isReply);

}  // namespace talk_records
