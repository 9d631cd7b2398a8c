/*
 * Sorts a save's answer into true or false: the request's own failure is checked first, because
 * the reply is read only once ok() holds, then the reply's err, where 0 means taken.
 */
#include "writing/novels/wizard/title/novel_edit_save.h"

#include "net/messages/default_ack.h"
#include "net/request_answer.h"
#include "writing/novels/settings/novel_edit_flow.h"

namespace NovelEditSave {

bool Saved(GameState::AbstractGameState& edit, const RequestAnswer<Default_Ack>& answer) {
  if (!answer.ok()) {
    NovelEditFlow::ShowRefusal(edit, answer.error ? *answer.error : Http_Ack_Error{});
    return false;
  }
  if (answer.reply->result.err != 0) {
    NovelEditFlow::ShowRefusal(edit, *answer.reply);
    return false;
  }
  return true;
}

}  // namespace NovelEditSave
