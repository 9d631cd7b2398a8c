/*
 * Runs the screen of one talk post and its replies, kept in a single list with the post as row 0
 * and the replies after it. SetData has to come first, because paging, replying and the messages
 * sent afterwards use the post and world fields it stores. Replies, likes and deletes each run as
 * a routine that waits for the backend and changes the list only once the answer is accepted.
 * Likes and deletes also pass a latch, so that a repeated tap starts nothing new.
 */
#include "world/community/talk/ui_page_world_reply.h"

#include <optional>
#include <utility>

#include "app/controls/ui_contents_input_field.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/states/refresh_world_message.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "net/http_connector.h"
#include "net/request_result.h"
#include "net/world_requests.h"
#include "world/community/talk/talk_join_offer.h"
#include "world/community/talk/talk_post_event.h"
#include "world/community/talk/talk_records.h"
#include "world/community/talk/world_reply_state_param.h"
#include "world/community/talk_page_parts.h"

namespace UI {

using platform::GameObject;
using platform::Routine;

void UI_Page_World_Reply::Awake() {
  UI_Page_ReplyBase::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search);
    topBar->SetTitle(TxtMgr::Get("Title_Talk_Reply"));
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (textEmpty) textEmpty->text = TxtMgr::Get("Alert_World_No_Reply");
}

void UI_Page_World_Reply::InitAfterCreation(IGameUI* ui) {
  UI_Page_ReplyBase::InitAfterCreation(ui);
  // Looked up after the base call, and null without a game.
  iFunction = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr;
}

// ---- filling --------------------------------------------------------------------------------------

void UI_Page_World_Reply::SetData(const WorldReplyStateParam& param, const std::vector<WorldCommentStructure>& datas) {
  parentData = param.data;
  worldKey = param.worldKey;
  worldRole = param.worldRole;
  isOriginalWorld = param.isOriginalWorld;
  isPersonalWorld = param.isPersonalWorld;
  ownerName = param.ownerName;
  worldTitle = param.worldTitle;
  world_type_for_ga = param.world_type_for_ga;
  isOwner = worldRole == eWorldRole::Owner;
  RegisterReplyMenuRow();

  // The post is filled before it is copied into row 0, so both copies carry the client fields.
  // From then on they are separate objects, which is why a like on the post is written to the row
  // and to parentData.
  comment_records::FillClientFields(parentData, ownerName, false);
  std::vector<CellRow> rows{comment_records::RowOf(std::make_shared<WorldCommentStructure>(parentData))};
  std::vector<CellRow> replies = talk_records::Rows(datas, iUser, ownerName, true);
  rows.insert(rows.end(), replies.begin(), replies.end());
  if (scrollView) {
    scrollView->Clear();
    scrollView->SetData(rows, iGameUI);
  }
  // Being shown and being enabled are two decisions. In a personal world the input is hidden from
  // anyone but the owner, so a Creator there sees none. In other worlds it is shown even to a user
  // who has not joined, but disabled.
  if (inputPost) inputPost->gameObject().SetActive(!isPersonalWorld || worldRole == eWorldRole::Owner);
  EnableInputField(worldRole != eWorldRole::Not_Joined);
  // Only replies are counted: with 20 replies the list holds 21 rows, yet the pager is told 20.
  pager.SetFirstPage(static_cast<int>(datas.size()));
}

// Changes whether the input is enabled, not whether it is shown; that stays as SetData left it.
void UI_Page_World_Reply::SetWorldRole(eWorldRole role) {
  worldRole = role;
  isOwner = role == eWorldRole::Owner;
  EnableInputField(role != eWorldRole::Not_Joined);
}

// ---- paging ---------------------------------------------------------------------------------------

void UI_Page_World_Reply::OnReachEndOfScroll() {
  // Without a ticket nothing is asked. A ticket carries the page number and goes back to the pager
  // with the outcome.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(LoadNextPage(*ticket));
}

Routine UI_Page_World_Reply::LoadNextPage(Pager::Ticket ticket) {
  const RequestAnswer<WorldReplyList_Ack> answer = co_await HttpConnector::Instance().Await(
      &WorldRequests::ReqWorldReplyList, parentData.comment_key, ticket.page, kPageSize);
  // A request that failed and an answer with an error code both become null, so the pager can take
  // the ticket back. The pointer leads into the answer, which this routine keeps alive during the
  // call.
  const bool came = answer.ok() && answer.reply->result.err == 0;
  talk_records::ApplyNextPage(*this, ticket, came ? &answer.reply->world_comment2.data : nullptr, true);
}

// ---- replying -------------------------------------------------------------------------------------

void UI_Page_World_Reply::OnClickSubmit(const std::string& text) {
  // Blank text is refused before TakeSubmission, so the submission is not taken for nothing.
  if (talk_page_parts::RefuseBlank(iGameUI, text)) return;
  StartRoutine(SendReply(TakeSubmission(text)));
}

// Each path gives the submission back exactly once, as refused or as accepted. A new early exit
// has to do the same, or the typed text and its mention are left unsettled.
Routine UI_Page_World_Reply::SendReply(Submission sent) {
  HttpConnector& http = HttpConnector::Instance();
  // The text goes as typed, the mention markup included.
  RequestAnswer<WorldAddComment_Ack> answer;
  if (sent.IsMention())
    answer = co_await http.Await(&WorldRequests::ReqWorldAddMentionedReply, parentData.comment_key,
                                 sent.mentionCommentKey, sent.text);
  else
    answer = co_await http.Await(&WorldRequests::ReqWorldAddReply, parentData.comment_key, sent.text);
  // This check comes before the reply is read; here there is no error code to hand to the game.
  if (!answer.ok()) {
    OnSubmissionRefused(sent);
    co_return;
  }
  if (answer.reply->result.err != 0) {
    // A refused reply is not shown: what was typed comes back, the mention with it.
    if (iGame) iGame->HandleCommonError(answer.reply->result.err);
    OnSubmissionRefused(sent);
    co_return;
  }
  OnSubmissionAccepted(sent);
  SetSubmitResult(*answer.reply, sent.text);
}

void UI_Page_World_Reply::SetSubmitResult(const WorldAddComment_Ack& ack, const std::string& text) {
  if (iGameState) iGameState->SendMessage(RefreshWorldMessage(worldKey), false);
  if (scrollView) {
    const CellRow row = comment_records::RowOf(talk_records::OwnRecord(ack, text, iUser, ownerName, true));
    // A list without rows is started through SetData, which also hands it the game UI; otherwise
    // the reply goes to the end.
    if (scrollView->Datas().empty())
      scrollView->SetData(std::vector<CellRow>{row}, iGameUI);
    else
      scrollView->AddData(std::vector<CellRow>{row});
    RefreshCells();
    // The size is read after the row was added: a post with 4 replies makes 5 rows, the new reply
    // is the sixth, and the list scrolls to index 5.
    if (platform::LoopScrollRect* rect = scrollView->RecyclingScrollRect())
      rect->ScrollToCell(static_cast<int>(scrollView->Datas().size()) - 1, kScrollSpeed);
  }
  // The opposite of what SendPostDelete sets, since the list now has a row.
  if (objEmpty) objEmpty->SetActive(false);
  if (topChecker) topChecker->SetActive(true);
  SendReplyAdded(EGameState::WorldTalkReply, worldKey, parentData.comment_key);
  SendTalkPostEvent(iUser, iApp, worldTitle, worldKey, world_type_for_ga, worldRole);
}

// ---- likes ----------------------------------------------------------------------------------------

void UI_Page_World_Reply::OnClickLike(UI_ContentsUnit_Comment* unit) {
  // A second tap while the first like is out changes nothing.
  if (!unit || likeLatch_.IsHeld() || !PassSignInGate()) return;
  // Only the key goes into the routine, not the cell, because a recycled cell may show another row
  // by the time the answer comes.
  if (auto send = likeLatch_.Guard(unit->IsReply ? SendReplyLike(unit->CommentKey2) : SendPostLike(unit->CommentKey)))
    StartRoutine(std::move(*send));
}

Routine UI_Page_World_Reply::SendReplyLike(int commentKey2) {
  // Held in an optional so that it can be lifted as soon as the answer is in; if the routine ends
  // earlier, it goes with the routine.
  std::optional<talk_page_parts::LoadingCover> cover(std::in_place, iGameUI);
  CO_TRY(const auto answer, co_await AskQuietly(&WorldRequests::ReqWorlLikeReply, commentKey2));
  cover.reset();
  if (!scrollView) co_return;
  // The row is looked up after the wait, since the list may have changed meanwhile: a reply at
  // index 3 moves to 2 when one above it is deleted.
  const int index = FindReplyRow(commentKey2);
  if (index < 0) co_return;
  // The row keeps the answer, so a cell that shows it later shows it too.
  if (auto reply = scrollView->Datas()[static_cast<size_t>(index)]->Data<WorldCommentStructure>())
    comment_records::SetLike(*reply, answer.status == 1, answer.like_cnt);
  if (UI_ContentsUnit_Comment* cell = ShownCellOfRow(index)) cell->SetLikeComment(answer.status == 1, answer.like_cnt);
}

Routine UI_Page_World_Reply::SendPostLike(int commentKey) {
  std::optional<talk_page_parts::LoadingCover> cover(std::in_place, iGameUI);
  CO_TRY(const auto answer, co_await AskQuietly(&WorldRequests::ReqWorldLikeComment, commentKey));
  cover.reset();
  const bool isLike = answer.status != 0;
  SetRowLike(commentKey, isLike, answer.like_cnt);
  comment_records::SetLike(parentData, isLike, answer.like_cnt);
  SendParentLikeChanged(EGameState::WorldTalkReply, worldKey, commentKey, isLike, answer.like_cnt);
}

// ---- deleting -------------------------------------------------------------------------------------

void UI_Page_World_Reply::ReqDelete(UI_ContentsUnit_Comment* unit) {
  if (!unit || !iGameUI) return;
  const bool isReply = unit->IsReply;
  // Kind and key are read before the popup opens, as the cell may stand for another row when the
  // user answers.
  const int key = isReply ? unit->CommentKey2 : unit->CommentKey;
  iGameUI->OpenPopupYesOrNo("", TxtMgr::Get(isReply ? "Alert_Talk_Delete" : "Alert_Talk_Delete_With_Reply"),
                            TxtMgr::Get("popup_yes"), TxtMgr::Get("popup_no"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this, isReply, key](ePopupResult result) {
                              if (result != ePopupResult::Yes) return;
                              // The latch is taken on yes, not when the popup opens, so answering
                              // no leaves it free.
                              if (auto send = deleteLatch.Guard(isReply ? SendReplyDelete(key) : SendPostDelete(key)))
                                StartRoutine(std::move(*send));
                            }));
}

Routine UI_Page_World_Reply::SendReplyDelete(int commentKey2) {
  CO_TRY(const auto answer, co_await AskQuietly(&WorldRequests::ReqWorldDeleteReply, commentKey2));
  if (!scrollView) co_return;
  // The row may already be gone; the deletion is announced all the same, under the post's key.
  if (const int index = FindReplyRow(commentKey2); index >= 0) scrollView->Remove(index);
  SendReplyDeleted(EGameState::WorldTalkReply, worldKey, parentData.comment_key);
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Msg_Talk_Deleted"), kToastSeconds);
}

Routine UI_Page_World_Reply::SendPostDelete(int commentKey) {
  CO_TRY(const auto answer, co_await AskQuietly(&WorldRequests::ReqWorldDeleteComment, commentKey));
  // The whole list goes, because the replies are deleted with their post.
  if (scrollView) scrollView->Clear();
  if (objEmpty) objEmpty->SetActive(true);
  if (topChecker) topChecker->SetActive(false);
  SendParentDeleted(EGameState::WorldTalkReply, worldKey, commentKey);
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Msg_Talk_Deleted"), kToastSeconds);
  // Leaving comes last and uses the back button's own callback; if none is bound, the emptied page
  // stays open.
  if (topBar && topBar->onClickBack) topBar->onClickBack();
}

// ---- the rest of the board's operations ---------------------------------------------------------

void UI_Page_World_Reply::UpdateReplyCount(int commentKey, int changedCount) {
  // The page's own copy changes only for its own post: a count of 4 with a change of -1 becomes 3.
  if (commentKey == parentData.comment_key) parentData.comment2_cnt += changedCount;
  AddReplyCount(commentKey, changedCount);
}

void UI_Page_World_Reply::OnClickSubimtGuide() {
  // Sign-in is checked first, and a user who already has a role in the world gets no offer.
  if (!PassSignInGate() || worldRole != eWorldRole::Not_Joined) return;
  OfferTalkWorldJoin(iGameUI, iGameState, iFunction, Ref(), worldKey, isOriginalWorld, worldTitle,
                     [this] { SetWorldRole(eWorldRole::Creator); });
}

eCommentType UI_Page_World_Reply::GetCommentType() const { return eCommentType::WorldTalk; }

eReportType UI_Page_World_Reply::GetReportType() const { return eReportType::World_Talk_Reply; }

bool UI_Page_World_Reply::OnRefresh() {
  // The page does not reload itself: the message asks for it, and the state that hears its target
  // starts the load.
  if (iGameState) iGameState->SendMessage(ReloadMessage(eReloadTarget::WorldReply), true);
  return true;
}

void UI_Page_World_Reply::OnAddScrollUnit(UI_ContentsUnit_Comment* unit) {
  if (unit) talk_page_parts::PrepareCell(*unit);
}

void UI_Page_World_Reply::LateUpdate() { talk_page_parts::NameCellsByRow(*this); }

// ---- template -------------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_World_Reply::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  // The page component is added before the tree and the top bar, as both are built with it.
  auto* page = root->AddComponent<UI_Page_World_Reply>();
  BuildBoardTree(*root, *page);
  page->topBar = talk_page_parts::PlaceTopBar(*root, *page);
  return root;
}

}  // namespace UI
