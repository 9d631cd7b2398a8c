#include "writing/novels/wizard/title/novel_name_check.h"

#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "content/texts/txt_mgr.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "platform/text/format.h"
#include "writing/novels/wizard/title/ui_contents_make_novel_title.h"

namespace NovelNameCheck {

platform::Routine Run(GameState::AbstractGameState& state, IGameUI* ui, const UI::UI_Contents_MakeNovel_Title& form,
                      std::string text, std::function<void(bool isFree)> onAnswer) {
  const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqBookNmCheck, text);
  if (!answer.ok()) {
    const Http_Ack_Error failure = answer.error ? *answer.error : Http_Ack_Error{};
    state.ShowErrorPopup(platform::text::Format("{0}({1})", failure.message, failure.result_code));
    co_return;
  }
  // A reply that could not be read says nothing of the name: not taken, only not checked.
  if (answer.reply->result.unreadable) {
    state.ShowErrorPopup(platform::text::Format("{0}({1})", answer.reply->result.msg, answer.reply->result.err));
    co_return;
  }
  // Typed on while the name was being checked: the answer is about a text no longer there.
  if (form.Title() != text) co_return;
  const bool isFree = answer.reply->result.err == 0;
  if (ui) ui->OpenPopupOnlyTitleNormal(TxtMgr::Get(isFree ? "Alert_Check_Novel_Title_Success" : "Alert_Book_Name_Dup"));
  if (onAnswer) onAnswer(isFree);
}

}  // namespace NovelNameCheck
