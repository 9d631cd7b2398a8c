/*
 * Carries out what a reader does in the chapter viewer, from likes, bookmarks and votes to opening
 * other screens. Typically an action takes the host's running flag with Begin, starts a routine
 * through Run that awaits a server reply, clears the flag with End and applies the reply to the
 * chapter data or the page. The flag admits one such action at a time, so a way out that skips End
 * would block the later ones. The like, bookmark and poll routines drop a reply when the host's
 * chapter key changed meanwhile. The character vote and the survey first stop a guest with a
 * sign-in prompt.
 */
#include "reading/chapter_reader_reactions.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/states/abstract_game_state.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/report_state_param.h"
#include "kit/writing/book_chapter_state_param.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "platform/device/attribution.h"
#include "platform/text/number_text.h"
#include "reading/chapter_viewer_host.h"
#include "reading/state_novel.h"
#include "reading/state_novel_comment.h"
#include "reading/ui_popup_popular_character.h"
#include "reading/ui_popup_survey.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/webview/web_script.h"
#include "services/world/screen_routes.h"
#include "world/categories/state_report.h"

namespace {

IGameState* StatesOf(GameState::AbstractGameState& viewer) { return dynamic_cast<IGameState*>(viewer.Game()); }
IGameUI* UiOf(GameState::AbstractGameState& viewer) { return dynamic_cast<IGameUI*>(viewer.Game()); }
IWorldUser* UserOf(GameState::AbstractGameState& viewer) {
  return viewer.Game() ? viewer.Game()->GetWorld<IWorldUser>() : nullptr;
}

// Pushes the screen over the viewer, which becomes its sender.
template <class State, class Param>
void PushOverViewer(GameState::AbstractGameState& viewer, std::shared_ptr<Param> param) {
  IGameState* states = StatesOf(viewer);
  if (!states) return;
  param->senderState = viewer.weak_from_this();
  states->PushStateAsync<State>(std::move(param));
}

// A tracked action of the reader, to the analytics and the attribution services alike.
void LogReaderAction(GameState::AbstractGameState& viewer, const std::string& name, int32_t bookKey, int32_t chapterKey,
                     std::optional<bool> like = std::nullopt) {
  IWorldUser* user = UserOf(viewer);
  auto* app = dynamic_cast<IGameApplication*>(viewer.Game());
  const std::string nick = user ? user->NickNameForTracking() : std::string();
  const std::string inflow = app ? app->InflowRoute() : std::string();
  std::vector<platform::AnalyticsParameter> analytics{
      {"user", nick}, {"book_key", int64_t{bookKey}}, {"chapter_key", int64_t{chapterKey}}};
  std::vector<std::pair<std::string, std::string>> attribution{
      {"user", nick}, {"book_key", std::to_string(bookKey)}, {"chapter_key", std::to_string(chapterKey)}};
  // Only a caller that passes like, such as JobLike, adds the parameter; a poll vote is logged
  // without it.
  if (like) {
    analytics.push_back({"like", std::string(*like ? "true" : "false")});
    attribution.emplace_back("like", *like ? "true" : "false");
  }
  analytics.push_back({"fm_from", inflow});
  attribution.emplace_back("fm_from", inflow);
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent(name, analytics);
  agent.attribution().LogEvent(name, attribution);
}

// Folds a request that brought no reply into -1, so one test against 0 covers a missing reply and
// a server error alike; a 0 also means answer.reply may be read.
template <class Answer>
int ErrOf(const Answer& answer) {
  return answer.ok() ? answer.reply->result.err : -1;
}

}  // namespace

// Takes the flag, or returns false while another action holds it; a caller that gets false must
// leave without End, since the flag is not its own.
bool ChapterReaderReactions::Begin() {
  if (host_.IsRunning()) return false;
  host_.SetRunning(true);
  return true;
}

void ChapterReaderReactions::End() { host_.SetRunning(false); }

// Starts an action's routine on the viewer's game; call it only with the flag taken. If the viewer
// is gone, make is never called and the flag is cleared here, as no routine will do it. The
// captured values reach the routines as by-value parameters, so they outlive the lambda, which is
// gone once Run returns.
void ChapterReaderReactions::Run(const std::function<platform::Routine()>& make) {
  GameState::AbstractGameState& viewer = host_.ViewerState();
  if (!viewer.Game() || viewer.Disposed()) {
    End();
    return;
  }
  // The scope must stand before make() and last until the routine is started, so that its first
  // request is sent on the viewer's behalf.
  platform::AmbientOwner::Scope scope(viewer.Ref());
  platform::Routine routine = make();
  viewer.Game()->SurrogateMono().StartRoutine(std::move(routine));
}

// ---- like ---------------------------------------------------------------------------------------

void ChapterReaderReactions::OnClickLike() {
  if (!Begin()) return;
  Run([this] { return JobLike(); });
}

platform::Routine ChapterReaderReactions::JobLike() {
  const int32_t chapterKey = host_.ChapterKey();
  // Decided before the wait, from the state the reader tapped on: like_chk 1 sends a removal and
  // ends as 0, anything else sends a like and ends as 1.
  const bool removing = host_.ChapterData().like_chk == 1;
  HttpConnector& http = HttpConnector::Instance();
  RequestAnswer<LikePage_Ack> answer;
  if (removing)
    answer = co_await http.Await(&ReadingRequests::ReqRemoveLikeChapter, chapterKey);
  else
    answer = co_await http.Await(&ReadingRequests::ReqMarkLikeChapter, chapterKey);
  // Cleared before the checks, so that a failed or outdated reply frees the flag as well.
  End();
  // A like that comes back after the reader moved on belongs to a chapter no longer shown.
  if (ErrOf(answer) != 0 || host_.ChapterKey() != chapterKey) co_return;
  const int likeChk = removing ? 0 : 1;
  host_.ChapterData().like_chk = likeChk;
  if (auto script = WebScript::Call(
          "likeClicked_V2_Result",
          {WebScript::Unquoted(std::to_string(likeChk)), WebScript::Unquoted(std::to_string(answer.reply->like_cnt))}))
    host_.EvaluateJavaScript(*script);
  LogReaderAction(host_.ViewerState(), "chapter_like", host_.BookKey(), chapterKey, !removing);
}

// ---- bookmarks ----------------------------------------------------------------------------------

void ChapterReaderReactions::ProcessBookmark(const std::vector<std::string>& words) {
  if (!Begin()) return;
  // The second word is either "delete" or the position to mark; the first is not read here.
  if (words.size() < 2) {
    End();
    return;
  }
  if (words[1] == "delete") {
    const int32_t bookmarkKey = host_.ChapterData().bookmark_key;
    // Nothing to delete: the flag goes at once, or every later action would stay blocked.
    if (bookmarkKey < 1) {
      End();
      return;
    }
    Run([this, bookmarkKey] { return JobBookmarkDelete(bookmarkKey); });
    return;
  }
  std::string position = words[1];
  Run([this, position] { return JobBookmarkAdd(position); });
}

// Stores the key the server gave the bookmark, which a later delete needs: ProcessBookmark turns
// away a key below 1. The position is taken by value because the routine can outlive the words it
// came from.
platform::Routine ChapterReaderReactions::JobBookmarkAdd(std::string position) {
  const int32_t chapterKey = host_.ChapterKey();
  auto sent = HttpConnector::Instance().AwaitReply(&ServiceRequests::ReqMyBookMarkAdd, chapterKey, position);
  // The bookmark lists below refresh as soon as the mark is on its way.
  if (IGameState* states = StatesOf(host_.ViewerState()))
    states->SendMessage(RefreshMessage(eRefreshType::Bookmark), false);
  const MyBookMarkAdd_Ack reply = co_await sent;
  End();
  if (reply.result.err != 0 || host_.ChapterKey() != chapterKey) co_return;
  host_.ChapterData().bookmark_key = reply.bookmark_key;
}

// The bookmark key names what to delete; the chapter key is kept only to tell whether the reader
// still has that chapter open when the reply comes.
platform::Routine ChapterReaderReactions::JobBookmarkDelete(int32_t bookmarkKey) {
  const int32_t chapterKey = host_.ChapterKey();
  auto sent = HttpConnector::Instance().AwaitReply(&ServiceRequests::ReqMyBookMarkDelete, bookmarkKey);
  if (IGameState* states = StatesOf(host_.ViewerState()))
    states->SendMessage(RefreshMessage(eRefreshType::Bookmark), false);
  const Default_Ack reply = co_await sent;
  End();
  if (reply.result.err != 0 || host_.ChapterKey() != chapterKey) co_return;
  // Back to 0, so that another delete stops at the test in ProcessBookmark instead of sending a
  // request.
  host_.ChapterData().bookmark_key = 0;
  host_.ChapterData().bookmark_property.clear();
}

// ---- poll ---------------------------------------------------------------------------------------

void ChapterReaderReactions::OnClickVote(const std::string& vote) {
  if (!Begin()) return;
  const std::optional<int32_t> voteListKey = platform::text::NumberText::ReadWhole(vote);
  if (!voteListKey) {
    End();
    return;
  }
  Run([this, key = *voteListKey] { return JobVote(key); });
}

platform::Routine ChapterReaderReactions::JobVote(int32_t voteListKey) {
  const int32_t chapterKey = host_.ChapterKey();
  auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqVote, chapterKey, voteListKey);
  End();
  if (ErrOf(answer) != 0 || host_.ChapterKey() != chapterKey) co_return;
  const std::vector<VoteStructure>& votes = answer.reply->votes;
  // The page shows the poll's two options; a reply that does not carry both has nothing to show.
  if (votes.size() >= 2) {
    if (auto script = WebScript::Call("voteupdate", {WebScript::Unquoted(std::to_string(votes[0].vote_list_key)),
                                                     WebScript::Unquoted(std::to_string(votes[0].vote_cnt)),
                                                     WebScript::Unquoted(std::to_string(votes[1].vote_list_key)),
                                                     WebScript::Unquoted(std::to_string(votes[1].vote_cnt))}))
      host_.EvaluateJavaScript(*script);
  }
  // Logged also when the reply held fewer than two options, since the vote itself was accepted.
  LogReaderAction(host_.ViewerState(), "chapter_vote", host_.BookKey(), chapterKey);
}

// ---- sign-in prompt -----------------------------------------------------------------------------

void ChapterReaderReactions::PushSignIn() {
  PushOverViewer<GameState::StateLogin>(host_.ViewerState(), std::make_shared<LoadStateParam>());
}

// Returns true when the prompt was asked for, and the caller must then return at once: the
// prompt's answer clears the flag. False means a token is there and the caller goes on, still
// holding the flag. A missing user counts as a guest.
bool ChapterReaderReactions::AskGuestToSignIn() {
  IWorldUser* user = UserOf(host_.ViewerState());
  if (user && user->HasToken()) return false;
  host_.ShowLoginPopup(platform::BindToOwner<UI::ePopupResult>(host_.ViewerState().Ref(), [this](UI::ePopupResult r) {
    // Only a plain No brings the page back; every other result, not just Yes, leads to sign-in.
    if (r == UI::ePopupResult::No)
      host_.RestoreWebView();
    else
      PushSignIn();
    End();
  }));
  return true;
}

// ---- character vote -----------------------------------------------------------------------------

void ChapterReaderReactions::ProcessCharacterVote(const StudioWorldBuildingData& data) {
  if (!Begin()) return;
  // Frozen before any popup, the sign-in prompt included; a popup that fails to open, a No and a
  // finished vote each undo it with RestoreWebView.
  host_.FreezeWebView();
  if (AskGuestToSignIn()) return;
  IGameUI* ui = UiOf(host_.ViewerState());
  auto* popup = ui ? ui->ShowUI<UI::UI_Popup_PopularCharacter>() : nullptr;
  if (!popup) {
    End();
    host_.RestoreWebView();
    return;
  }
  popup->Set(TxtMgr::Get("Popup_Character_Rate"), "", data, UI::ePopupBtnType::YesOrNo);
  // Copied out because data is a reference that may be gone when the popup answers.
  const int32_t chapterKey = data.chapter_key;
  const int32_t plotKey = data.chapter_plot_key;
  popup->onResult = platform::BindToOwner<UI::ePopupResult>(
      host_.ViewerState().Ref(), [this, chapterKey, plotKey](UI::ePopupResult r) {
        if (r == UI::ePopupResult::No) {
          End();
          host_.RestoreWebView();
          return;
        }
        // The flag stays taken and the page frozen through the request; JobCharacterVote releases
        // both.
        Run([this, chapterKey, plotKey] { return JobCharacterVote(chapterKey, plotKey); });
      });
}

platform::Routine ChapterReaderReactions::JobCharacterVote(int32_t chapterKey, int32_t chapterPlotKey) {
  // Sent on the viewer's behalf, which is the reply's delivery guard.
  auto answer =
      co_await HttpConnector::Instance().Await(&ReadingRequests::ReqStudioCharacterVote, chapterKey, chapterPlotKey);
  // Whatever the server said, the page hears that the vote is over.
  if (answer.ok()) {
    if (auto script = WebScript::Call("OnVoteCharacter", {})) host_.EvaluateJavaScript(*script);
  }
  End();
  host_.RestoreWebView();
}

// ---- survey -------------------------------------------------------------------------------------

void ChapterReaderReactions::OnClickSurvey(int32_t surveyedCount, int32_t surveyedTotal) {
  if (!Begin()) return;
  host_.FreezeWebView();
  if (AskGuestToSignIn()) return;
  IGameUI* ui = UiOf(host_.ViewerState());
  const platform::OwnerRef viewer = host_.ViewerState().Ref();
  if (surveyedCount == surveyedTotal) {
    UI::UI_Popup_Common_AB* done = ui ? ui->OpenPopupOnlyTitleNormal(TxtMgr::Get("Survey_Completed")) : nullptr;
    if (!done) {
      End();
      host_.RestoreWebView();
      return;
    }
    done->onResult = platform::BindToOwner<UI::ePopupResult>(viewer, [this](UI::ePopupResult) {
      End();
      host_.RestoreWebView();
    });
    return;
  }
  auto* survey = ui ? ui->GetUI<UI::UI_Popup_Survey>() : nullptr;
  if (!survey) {
    End();
    host_.RestoreWebView();
    return;
  }
  survey->Show(host_.ChapterKey(), surveyedTotal,
               platform::BindToOwner<int>(viewer, [this, surveyedTotal](int answered) {
                 End();
                 host_.RestoreWebView();
                 // Of a total of 5, only an answered count of 5 tells the page the survey is done;
                 // 4 changes nothing there.
                 if (answered != surveyedTotal) return;
                 if (auto script = WebScript::Call("onSurvey", {WebScript::Quoted(TxtMgr::Get("Survey_Completed_01"))}))
                   host_.EvaluateJavaScript(*script);
               }));
}

// ---- another book -------------------------------------------------------------------------------

void ChapterReaderReactions::ProcessChangeChapter(const std::string& chapter) {
  if (!Begin()) return;
  // The text is read as a book key, whatever the parameter's name says: "120" asks for the page of
  // book 120.
  const std::optional<int32_t> bookKey = platform::text::NumberText::ReadWhole(chapter);
  if (!bookKey) {
    End();
    return;
  }
  Run([this, key = *bookKey] { return JobBookPage(key); });
}

platform::Routine ChapterReaderReactions::JobBookPage(int32_t bookKey) {
  auto answer = co_await HttpConnector::Instance().Await(&ReadingRequests::ReqBookPage, bookKey);
  End();
  // No chapter check as in JobLike: the reply opens a screen of its own and touches nothing of the
  // chapter shown.
  if (ErrOf(answer) != 0) co_return;
  auto param = std::make_shared<NovelStateParam>();
  param->data = *answer.reply;
  PushOverViewer<GameState::StateNovel>(host_.ViewerState(), param);
}

// ---- the editor ---------------------------------------------------------------------------------

void ChapterReaderReactions::OnClickModify() {
  if (!Begin()) return;
  Run([this] { return JobModify(); });
}

// Asks for the chapter again, so the editor starts from the server's text and not from what the
// viewer holds; only the book's name comes from the host.
platform::Routine ChapterReaderReactions::JobModify() {
  const ChapterView_Ack reply =
      co_await HttpConnector::Instance().AwaitReply(&ReadingRequests::ReqChapterView, host_.ChapterKey());
  End();
  if (reply.result.err != 0) co_return;
  auto param = std::make_shared<BookChapterStateParam>();
  // This push goes through PushOverCurrent and not PushOverViewer, so the sender has to be set
  // here.
  param->SetSender(&host_.ViewerState());
  param->world_key = reply.page.world_key;
  param->book_key = reply.page.book_key;
  param->chapter_key = reply.page.chapter_key;
  param->chapter_no = reply.page.chapter_no;
  param->chapter_title = reply.page.chapter_title;
  param->content = reply.page.content;
  param->writer_word = reply.page.writer_word;
  param->book_nm = host_.BookName();
  // Fixed rather than read from the reply: the editor is told that the chapter is registered and
  // published.
  param->isRegistered = true;
  param->isPublished = true;
  param->finish_yn = 1;
  if (IGame* game = host_.ViewerState().Game()) PushOverCurrent(*game, eScreenTarget::ChapterWriting, param);
}

// ---- hand-offs ----------------------------------------------------------------------------------

void ChapterReaderReactions::OnClickComment() {
  // No Begin here or in OnClickReport: neither waits for a reply, so there is no flag to give
  // back, and both open even while another action runs.
  auto param = std::make_shared<NovelCommentStateParam>();
  param->bookKey = host_.BookKey();
  param->chapterKey = host_.ChapterKey();
  PushOverViewer<GameState::StateNovelComment>(host_.ViewerState(), param);
}

void ChapterReaderReactions::OnClickReport() {
  auto param = std::make_shared<ReportStateParam>();
  param->reportType = eReportType::Chapter;
  param->targetKey = host_.ChapterKey();
  param->strTarget = host_.ChapterData().chapter_title;
  PushOverViewer<GameState::StateReport>(host_.ViewerState(), param);
}
