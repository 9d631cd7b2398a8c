/*
 * Shows one chapter comment with its replies, and sends new replies, likes and deletions from
 * there. SetData has to come first: it stores the parent, the owner's name and the size of the
 * first page, which later requests and rows rely on. Answers to page requests, submissions and
 * deletions are bound to the page through Ref(), since they arrive after the call that asked for
 * them. A change made here updates this list, then goes out through the base's send helpers with
 * kReplyState and the chapter's key, so that the screen beneath can follow.
 */
#include "reading/ui_page_novel_reply.h"

#include <optional>
#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/views/extension_methods.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_reader.h"
#include "services/agents/firebase_agent.h"

namespace UI {

namespace {

using Record = CommentStructure;

// Passed with each message about an added or deleted reply, a like or the deleted parent, to tell
// from which state it comes.
constexpr EGameState kReplyState = EGameState::NovelReply;
// The top bar's back button and title.
constexpr auto kTopBarType = static_cast<UI_Contents_MainMenuBar::eType>(48);

// An empty row handle gives null, so callers test one pointer instead of the row and its record
// separately.
std::shared_ptr<Record> RecordOf(const CellRow& row) { return row ? row->Data<Record>() : nullptr; }

using comment_records::PreparedRow;

}  // namespace

// ---- creation -----------------------------------------------------------------------------------

void UI_Page_NovelReply::Awake() {
  UI_Page_ReplyBase::Awake();
  if (topBar) {
    topBar->SetType(kTopBarType).SetTitle(TxtMgr::Get("Title_Comment_Reply"));
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (textEmpty) textEmpty->text = TxtMgr::Get("Alert_Reply_Empty");
}

// ---- filling ------------------------------------------------------------------------------------

void UI_Page_NovelReply::SetData(int32_t book, int32_t chapter, const Record& parent, const std::vector<Record>& datas,
                                 const std::string& owner) {
  bookKey = book;
  chapterKey = chapter;
  parentData = parent;
  ownerName = owner;
  // Set anew on each fill: without a user object it becomes false and does not keep the value from
  // an earlier comment.
  isOwner = iUser && iUser->IsMyNickName(ownerName);
  RegisterReplyMenuRow();
  if (objEmpty) objEmpty->SetActive(false);
  if (topChecker) topChecker->SetActive(true);
  // Paging is set before the rows: a short list reports its end as soon as it is filled.
  pager.SetFirstPage(static_cast<int>(datas.size()));
  if (scrollView) {
    scrollView->Clear();
    std::vector<CellRow> rows;
    // The parent takes row 0 and is marked as no reply, so reply i sits at row i + 1. With 20
    // replies the list holds 21 rows while the pager was told 20: the parent never counts towards
    // a page.
    rows.push_back(PreparedRow(parentData, ownerName, false));
    for (const Record& data : datas) rows.push_back(PreparedRow(data, ownerName, true));
    scrollView->SetData(rows, iGameUI);
  }
  // Without a token the input stays closed; OnClickSubimtGuide opens it once the sign-in gate is
  // passed.
  EnableInputField(iUser && iUser->HasToken());
}

// Returns copies, so changing them leaves the rows as they are. A row without a record is skipped,
// and without a scroll view the result is empty.
std::vector<Record> UI_Page_NovelReply::Records() const {
  std::vector<Record> out;
  if (!scrollView) return out;
  for (const CellRow& row : scrollView->Datas())
    if (auto record = RecordOf(row)) out.push_back(*record);
  return out;
}

// Takes the parent's row away too, not just the replies. SetData and SetSubmitResult undo the two
// switches when there are rows again.
void UI_Page_NovelReply::ShowEmpty() {
  if (scrollView) scrollView->Clear();
  if (objEmpty) objEmpty->SetActive(true);
  if (topChecker) topChecker->SetActive(false);
}

// ---- list ---------------------------------------------------------------------------------------

bool UI_Page_NovelReply::OnRefresh() {
  // Loads nothing itself: the state gets the reload message and is the one to act on it. The
  // answer is true even when there is no state to tell.
  if (iGameState) iGameState->SendMessage(ReloadMessage(eReloadTarget::NovelChapterReply), true);
  return true;
}

void UI_Page_NovelReply::OnReachEndOfScroll() {
  // No ticket means no request. A ticket once taken must end in Accept or Fail, which is why both
  // callbacks carry a copy of it.
  const std::optional<Pager::Ticket> ticket = pager.Begin();
  if (!ticket) return;
  platform::OwnerRef self = Ref();
  // A refused or failed page gives its number back: the next end of the list asks for it again.
  ReadingRequests::ReqReplyList(parentData.comment_key, ticket->page, kPageSize,
                                platform::BindToOwner<const CommentList_Ack&>(
                                    self,
                                    [this, at = *ticket](const CommentList_Ack& ack) {
                                      if (ack.result.err != 0) {
                                        pager.Fail(at);
                                        return;
                                      }
                                      const std::vector<Record>& page = ack.comment.data;
                                      // The order of this test matters: Accept runs first, so the
                                      // pager also learns of a page with 0 replies before the
                                      // handler leaves. If it turns the ticket down, the page's
                                      // rows are dropped.
                                      if (!pager.Accept(at, static_cast<int>(page.size())) || page.empty()) return;
                                      std::vector<CellRow> rows;
                                      for (const Record& data : page)
                                        rows.push_back(PreparedRow(data, ownerName, true));
                                      if (scrollView) scrollView->AddData(rows);
                                    }),
                                platform::BindToOwner<const Http_Ack_Error&>(
                                    self, [this, at = *ticket](const Http_Ack_Error&) { pager.Fail(at); }));
}

// Marks the parent's unit and the replies' units alike; IsReply is what tells them apart in the
// handlers below.
void UI_Page_NovelReply::OnAddScrollUnit(UI_ContentsUnit_Comment* unit) {
  if (unit) unit->DataType = UI_ContentsUnit_Comment::eDataType::NovelComment;
}

void UI_Page_NovelReply::UpdateReplyCount(int commentKey, int changedCount) { AddReplyCount(commentKey, changedCount); }

// ---- writing ------------------------------------------------------------------------------------

void UI_Page_NovelReply::OnClickSubmit(const std::string& text) {
  // Checked before anything is taken or latched, so an empty text costs neither the submission nor
  // the hold.
  if (!ETCExtension::HasVaue(text)) {
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Comment_Empty"), kToastSeconds);
    return;
  }
  // Taken before the latch is tried, because a refusal has to hand the same text and mention back.
  // From here each path ends in OnSubmissionRefused or OnSubmissionAccepted, as long as the page
  // is there for the answer.
  const Submission sent = TakeSubmission(text);
  TapLatch::Hold hold = submitLatch_.TryHold();
  if (!hold) {
    // One reply is out: this text waits in the input, with its mention.
    OnSubmissionRefused(sent);
    return;
  }
  platform::OwnerRef self = Ref();
  auto onAnswer = platform::BindToOwner<const CommentAdd_Ack&>(self, [this, sent, hold](const CommentAdd_Ack& ack) {
    // Released before the result is looked at, so that the early return for a refused reply cannot
    // leave the latch held and block the next one.
    hold.Release();
    if (ack.result.err != 0) {
      // Refused: nothing is shown as posted; the text comes back with its mention.
      if (iGame) iGame->HandleCommonError(ack.result.err);
      OnSubmissionRefused(sent);
      return;
    }
    OnSubmissionAccepted(sent);
    SetSubmitResult(ack, sent.text);
    FirebaseAgent::Instance().LogEvent("chapter_comment",
                                       {{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                        {"book_key", static_cast<int64_t>(bookKey)},
                                        {"chapter_key", static_cast<int64_t>(chapterKey)},
                                        {"is_reply", std::string("true")},
                                        {"fm_from", iApp ? iApp->InflowRoute() : std::string()}});
  });
  // Covers a request that failed without a usable answer. It gives the text back like a refusal
  // does, but passes no code to HandleCommonError.
  auto onError = platform::BindToOwner<const Http_Ack_Error&>(self, [this, sent, hold](const Http_Ack_Error&) {
    hold.Release();
    OnSubmissionRefused(sent);
  });
  const int32_t parentKey = parentData.comment_key;
  // Both requests name the parent comment; a mention also names the reply it answers.
  if (sent.IsMention())
    ReadingRequests::ReqMentionedReplyAdd(parentKey, sent.mentionCommentKey, sent.text, onAnswer, onError);
  else
    ReadingRequests::ReqReplyAdd(parentKey, sent.text, onAnswer, onError);
}

// Builds the new reply's row from the answer instead of asking for the list again. The record
// carries the parent's key in comment_key and its own in comment2_key, which OnClickLike and
// ReqDelete later need to address the reply.
void UI_Page_NovelReply::SetSubmitResult(const CommentAdd_Ack& result, const std::string& text) {
  Record record;
  record.comment_key = parentData.comment_key;
  record.comment2_key = result.comment_key2;
  comment_records::FillOwnPost(record, iUser ? iUser->User() : nullptr, text, result.colour, result.start_dt,
                               result.end_dt);
  if (scrollView) {
    CellRow row = PreparedRow(record, ownerName, true);
    // A list without rows is started with SetData, which also hands over iGameUI; AddData only
    // appends.
    if (scrollView->Datas().empty())
      scrollView->SetData(std::vector<CellRow>{row}, iGameUI);
    else
      scrollView->AddData(std::vector<CellRow>{row});
    scrollView->Refresh();
    // The new reply is the last row: a parent with 4 replies makes 5 rows, so the target is cell
    // 4. Movement is stopped first, so that a list still gliding does not work against the scroll.
    if (platform::LoopScrollRect* list = scrollView->RecyclingScrollRect()) {
      list->StopMovement();
      list->ScrollToCell(static_cast<int>(scrollView->Datas().size()) - 1, kScrollToNewSpeed);
    }
  }
  if (objEmpty) objEmpty->SetActive(false);
  if (topChecker) topChecker->SetActive(true);
  // The parent row here and the comment's row beneath both count one more reply.
  SendReplyAdded(kReplyState, chapterKey, parentData.comment_key);
}

void UI_Page_NovelReply::OnClickSubimtGuide() {
  if (PassSignInGate()) EnableInputField(true);
}

// ---- likes --------------------------------------------------------------------------------------

void UI_Page_NovelReply::OnClickLike(UI_ContentsUnit_Comment* unit) {
  if (!unit) return;
  // The key is read now and the callbacks hold only the number, not the unit: list units are
  // reused, and by the time of the answer this one may show another comment.
  const bool isReply = unit->IsReply;
  const int32_t key = isReply ? unit->CommentKey2 : unit->CommentKey;
  // SendLike takes two functions: the first sends the request that fits the row and turns its
  // answer into a LikeAnswer, the second applies the resulting status and count.
  SendLike(
      [isReply, key](std::function<void(const LikeAnswer&)> answered, std::function<void()> failed) {
        auto onAnswer = [answered](const LikeComment_Ack& a) { answered({a.result.err, a.status, a.like_cnt}); };
        auto onError = [failed](const Http_Ack_Error&) { failed(); };
        if (isReply)
          ReadingRequests::ReqLikeReply(key, onAnswer, onError);
        else
          ReadingRequests::ReqLikeComment(key, onAnswer, onError);
      },
      // For the parent also the list beneath.
      [this, isReply, key](int status, int count) {
        // parentData is kept in step with its row, with status 1 stored as liked and any other
        // value as not liked.
        if (!isReply) comment_records::SetLike(parentData, status == 1, count);
        ApplyLike(isReply, key, status, count, kReplyState, chapterKey);
      });
}

// ---- deleting -----------------------------------------------------------------------------------

void UI_Page_NovelReply::ReqDelete(UI_ContentsUnit_Comment* unit) {
  if (!unit) return;
  platform::OwnerRef self = Ref();
  // Makes the error callback for a deletion. It touches nothing but the hold, so it needs no
  // binding to the page.
  auto release = [](TapLatch::Hold hold) { return [hold](const Http_Ack_Error&) { hold.Release(); }; };
  // The keys are copied out of the unit before the question is shown, because the request goes out
  // only after the user confirms. Both outcomes of the request release the hold, and the row goes
  // only when the server answers 0.
  if (unit->IsReply) {
    const int32_t replyKey = unit->CommentKey2;
    const int32_t parentKey = unit->CommentKey;
    ConfirmDeletion("Alert_Delete_Comment", [this, self, replyKey, parentKey, release](TapLatch::Hold hold) {
      ReadingRequests::ReqReplyDelete(
          replyKey,
          platform::BindToOwner<const Default_Ack&>(self,
                                                    [this, replyKey, parentKey, hold](const Default_Ack& ack) {
                                                      hold.Release();
                                                      if (ack.result.err == 0) OnReplyDeleted(replyKey, parentKey);
                                                    }),
          release(hold));
    });
    return;
  }
  // Any row that is no reply is the parent, so the key comes from parentData and the question
  // warns that the replies go with it.
  const int32_t parentKey = parentData.comment_key;
  ConfirmDeletion("Alert_Delete_Comment_With_Reply", [this, self, parentKey, release](TapLatch::Hold hold) {
    ReadingRequests::ReqCommentDelete(parentKey,
                                      platform::BindToOwner<const Default_Ack&>(self,
                                                                                [this, hold](const Default_Ack& ack) {
                                                                                  hold.Release();
                                                                                  if (ack.result.err == 0)
                                                                                    OnParentDeleted();
                                                                                }),
                                      release(hold));
  });
}

void UI_Page_NovelReply::OnReplyDeleted(int32_t comment2Key, int32_t parentKey) {
  // A negative index means that the reply has no row any more. Nothing is removed then, but the
  // message and the toast below still go out, since the server has deleted it.
  if (const int index = FindReplyRow(comment2Key); index >= 0 && scrollView) scrollView->Remove(index);
  // The parent's row counts here: deleting the last reply leaves one row, so the notice stays
  // hidden.
  if (scrollView && scrollView->Datas().empty()) ShowEmpty();
  SendReplyDeleted(kReplyState, chapterKey, parentKey);
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Msg_Comment_Deleted"), kToastSeconds);
}

// Going back stands last, because it leaves the screen while the steps before it still read this
// page's members, such as the parent's key for the message.
void UI_Page_NovelReply::OnParentDeleted() {
  ShowEmpty();
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Msg_Comment_Deleted"), kToastSeconds);
  if (iGameState) SendParentDeleted(kReplyState, chapterKey, parentData.comment_key);
  // The comment is gone: so is this screen.
  if (topBar && topBar->onClickBack) topBar->onClickBack();
}

// ---- template -----------------------------------------------------------------------------------

std::unique_ptr<platform::GameObject> UI_Page_NovelReply::BuildTemplate() {
  // The caller owns the whole tree through the returned pointer; the page's own pointers, topBar
  // among them, only point into it.
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {1, 1, 1, 1};
  auto* page = root->AddComponent<UI_Page_NovelReply>();
  BuildBoardTree(*root, *page);
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  return root;
}

}  // namespace UI
