/*
 * Runs the note screen as a dialogue with a web page: scripts go out through CallPage, texts come
 * back through ProcWebMessage, and coroutines wait on the flags those texts set. Loading fetches
 * the chapter's vote, loads the page, repeats "check()" until it answers and only then fills it
 * in. The page's "complete" starts JobNetwork, which asks for the entries, checks them, sends the
 * vote and then the publication. The screen can go away during a wait, so the coroutines test
 * disposed before they touch it again. While a question or a request is open the page is parked in
 * its back buffer, and the paths that stay on the screen bring it back.
 */
#include "writing/editor/state_book_chapter_publish.h"

#include <string>
#include <utility>

#include "app/host/e_web_command.h"
#include "app/host/i_game.h"
#include "app/states/state_messages.h"
#include "content/config/client_settings.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "platform/text/format.h"
#include "services/webview/web_script.h"
#include "writing/editor/chapter_flow_leave.h"
#include "writing/editor/publish_note_infos.h"
#include "writing/editor/publish_vote_prefill.h"
#include "writing/editor/ui_page_writing_publish.h"
#include "writing/editor/world_building_noti.h"

namespace GameState {

using platform::Routine;
using platform::RoutineOf;
using UI::UI_Page_Writing_Publish;

namespace {

// ProcWebMessage skips exactly two characters past the start of this mark, so its length and that
// offset must change together.
constexpr const char* kSeparator = "::";

// Page waits run in real time, as the editor's do: a faster or stopped game clock neither cuts them short nor makes
// them endless.
double Now() { return platform::Runtime::Instance().time().unscaledTime; }

}  // namespace

// Null until OnLoad has called SetUiOwn, and for a page of another type, so callers test the
// result each time instead of keeping it across a wait.
UI_Page_Writing_Publish* StateBookChapterPublish::uiPublish() const {
  return dynamic_cast<UI_Page_Writing_Publish*>(uiOwn());
}

// An early co_return before SetUiOwn leaves the screen without a page; uiPublish() then gives null
// and the later methods do nothing with it.
Routine StateBookChapterPublish::OnLoad(IGame& game) {
  Set(game);
  host_ = &game;
  if (!iUI) co_return;
  UI_Page_Writing_Publish* page = co_await iUI->GetUIAsyc<UI_Page_Writing_Publish>();
  if (disposed) co_return;
  // The cast gives null both for no parameter and for one of another type, so the single test
  // below covers the two.
  param = std::dynamic_pointer_cast<BookChapterStateParam>(StateParam);
  if (!page || !param) {
    Debug::LogError("StateBookChapterPublish - no page or no BookChapterStateParam");
    co_return;
  }
  SetUiOwn(page);
  SetCachedStateParam(StateParam);
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else
    page->gameObject().SetAsLastSibling();

  // Lives in the coroutine's frame, so every way out from here on ends the cover too.
  UI::RequestCover cover(iUI, false);
  ackVote = GetVote_Ack{};
  ackVote = co_await HttpConnector::Instance().AwaitReply(&BookRequests::ReqGetVote, param->chapter_key);
  if (disposed || !uiPublish()) co_return;

  page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  // Cleared before LoadUrl: the load callback may set it at any time after that, and a later reset
  // would lose the report.
  isNoteLoaded_ = false;
  // A published chapter with key 12 is asked for as chapter_key=12&publishing=1&device=2.
  const UI::UI_Webview::Params query{{"chapter_key", std::to_string(param->chapter_key)},
                                     {"publishing", param->isPublished ? "1" : "0"},
                                     {"device", std::to_string(kDeviceKind)}};
  platform::ObjectRef pageObject(&page->gameObject());
  // A page that is hidden or gone can still deliver a message; it is dropped here and never
  // reaches the flags or commands.
  auto onMessage = platform::BindToOwner<const std::string&>(Ref(), [this, pageObject](const std::string& msg) {
    if (pageObject && pageObject->activeInHierarchy()) ProcWebMessage(msg);
  });
  // The path is looked for anywhere in the address, so one holding "/editor/note2?chapter_key=12"
  // matches "/editor/note", while the load of some other address does not end the wait.
  auto onLoaded = platform::BindToOwner<const std::string&>(Ref(), [this](const std::string& url) {
    if (url.find(kNotePath) != std::string::npos) isNoteLoaded_ = true;
  });
  page->LoadUrl(EWebCommand::CheckText, kNotePage, query, {onMessage, onLoaded});
  page->Initialize();
  page->SynchronizeWebviewTest();
  page->Show();

  // WaitFor also gives false when the screen was disposed, so that case is told apart before
  // anything is shown to the writer.
  if (!co_await WaitFor(isNoteLoaded_, kPageLoadSeconds)) {
    if (!disposed) LeaveSilentPage("did not load");
    co_return;
  }
  if (disposed || !uiPublish()) co_return;
  // Started as a routine of its own, so the "check()" calls below go on while the page slides in.
  page->StartRoutine(page->Play_TP(UI::ETweenDirection::Right_Left, kEntryTweenSeconds, false));
  if (!co_await JobLoadCheck()) {
    if (!disposed) LeaveSilentPage("did not answer check()");
    co_return;
  }
  if (disposed) co_return;

  // Three votes cast give voteCnt 3, a setVote call and setVoteStatus(1); a vote nobody used gives
  // 0, setVote and setVoteStatus(0); without a vote there is no setVote, only setVoteStatus(0).
  const PublishVotePrefill prefill = PublishVotePrefill::From(ackVote);
  isVoteRegistered = prefill.isVoteRegistered;
  // Kept for JobNetwork, which registers a vote only while this is 0.
  voteCnt = prefill.voteCnt;
  if (prefill.setVote) CallPage(*prefill.setVote);
  CallPage(prefill.setVoteStatus);
}

// The argument finishes the sentence "the note page ...", in the log as well as in the report.
void StateBookChapterPublish::LeaveSilentPage(const std::string& what) {
  Debug::LogError("StateBookChapterPublish - the note page " + what);
  if (iUGS)
    iUGS->AddUserReport(eUserReportCategory::ServerException, std::string("code:[") + kSilentPageCode + "]",
                        "the note page " + what, true);
  ShowErrorPopup(TxtMgr::Get("Editor_Save_Failed", {kSilentPageCode}));
  // The load fails: the screen is dropped and the editor below stays current.
  ErrorWhenLoad = kSilentPageError;
}

// The flag is taken by reference because a message handler changes it during the wait; a copy
// would stay false until the time ran out.
RoutineOf<bool> StateBookChapterPublish::WaitFor(const bool& flag, double seconds) {
  const double until = Now() + seconds;
  platform::Until over{[&] { return disposed || flag || Now() >= until; }};
  co_await over;
  // The flag decides, not the clock: an answer that arrives in the very frame the time runs out
  // still counts.
  co_return !disposed && flag;
}

RoutineOf<bool> StateBookChapterPublish::JobLoadCheck() {
  // A "check" sent before the first call does not count.
  isLoaded = false;
  const double until = Now() + kPageAnswerSeconds;
  // The page may not be listening yet, so the call is repeated each frame. Several answers do no
  // harm, as each one just sets isLoaded again.
  while (!isLoaded) {
    if (disposed || Now() >= until) co_return false;
    CallPage("check()");
    co_await platform::NextFrame();
  }
  co_return true;
}

void StateBookChapterPublish::Init(IGame& game) {
  AbstractGameState::Init(game);
  host_ = &game;
  ActiveEvt();
  RefreshEvt();
}

void StateBookChapterPublish::ActiveEvt() { AbstractGameState::ActiveEvt(); }

void StateBookChapterPublish::RefreshEvt() {
  // Init and OnResume both come here; without dropping the old hook first, two of them would
  // update the keyboard in each frame.
  refreshHook_.Dispose();
  UI_Page_Writing_Publish* page = uiPublish();
  if (!page) return;
  platform::ObjectRef pageObject(&page->gameObject());
  refreshHook_ = platform::Runtime::Instance().AddFrameHook(platform::BindToOwner<>(Ref(), [this, pageObject] {
    UI_Page_Writing_Publish* shown = uiPublish();
    // The hook ends itself once the page is hidden or gone, which is why OnResume has to set it up
    // again.
    if (!pageObject || !pageObject->activeInHierarchy() || !shown) {
      refreshHook_.Dispose();
      return;
    }
    keyboard.Update(*shown);
  }));
  lifetime().Add(refreshHook_);
}

// An open popup counts too, so a second leave question cannot be stacked on the first. Without iUI
// only the keyboard decides.
bool StateBookChapterPublish::CommandsBlocked() const { return keyboard.Blocks() || (iUI && iUI->IsAnyPopupActive()); }

void StateBookChapterPublish::ProcWebMessage(const std::string& msg) {
  // This answer carries no separator, so it has to be handled before the split, which drops such
  // texts.
  if (msg == "check") {
    isLoaded = true;
    return;
  }
  // The first separator splits, so a later "::" stays part of the value. In "cmd::back" it is
  // found at 3 and the value starts at 5.
  const size_t at = msg.find(kSeparator);
  if (at == std::string::npos) return;
  const std::string key = msg.substr(0, at);
  const std::string value = msg.substr(at + 2);
  if (key == "infos") {
    // A text that cannot be parsed leaves infos and isRead as they were, so JobNetwork goes on
    // waiting for a good one until its time is up.
    platform::Result<PublishNoteInfos> read = PublishNoteInfos::Parse(value);
    if (!read.ok()) {
      Debug::LogError(read.error());
      return;
    }
    // Stored before isRead is set, since the flag tells JobNetwork that infos can be read.
    infos = std::move(*read);
    isRead = true;
    return;
  }
  // Only commands are held back; "check" and "infos" were handled above even with a popup open. A
  // refused command is dropped, not kept for later.
  if (key != "cmd" || CommandsBlocked()) return;
  if (value == "back") {
    ConfirmLeave([this] { Back(); });
  } else if (value == "previous") {
    ConfirmLeave([this] { Previous(); });
  } else if (value == "complete") {
    // While one publishing runs the latch hands back nothing, so a second "complete" starts no
    // routine.
    if (UI_Page_Writing_Publish* page = uiPublish())
      if (auto publish = publishLatch_.Guard(JobNetwork())) page->StartRoutine(std::move(*publish));
  }
}

void StateBookChapterPublish::OnBackKey() {
  if (CommandsBlocked()) return;
  ConfirmLeave([this] { Back(); });
}

void StateBookChapterPublish::ConfirmLeave(std::function<void()> onYes) {
  if (!iUI) return;
  // Parked before the popup opens. After Yes it stays parked, because the screen is being left.
  if (UI_Page_Writing_Publish* page = uiPublish()) page->SetWebviewBackBuffer();
  iUI->OpenPopupOnlyTitleYesOrNo(
      TxtMgr::Get("Editor_Writer_Word_Cancel"), TxtMgr::Get("popup_yes"), TxtMgr::Get("popup_no"),
      platform::BindToOwner<UI::ePopupResult>(Ref(), [this, onYes = std::move(onYes)](UI::ePopupResult result) {
        if (result == UI::ePopupResult::Yes) {
          onYes();
        } else if (UI_Page_Writing_Publish* page = uiPublish()) {
          page->UnsetWebviewBuffer();
        }
      }));
}

// Without a page or its web view the script is silently dropped, so a caller that needs an answer
// must limit its wait.
void StateBookChapterPublish::CallPage(const std::string& script) {
  if (UI_Page_Writing_Publish* page = uiPublish())
    if (page->wc) page->wc->EvaluateJS(script);
}

void StateBookChapterPublish::OpenSaveToast(const std::string& key) {
  if (std::optional<std::string> call = WebScript::Call("openSaveToast", {WebScript::Quoted(TxtMgr::Get(key))}))
    CallPage(*call);
}

// Each early return leaves the writer on the screen. Missing entries or a silent page bring the
// parked page back here; after a failed request the popup's callback in ProcNetworkException does
// it.
Routine StateBookChapterPublish::JobNetwork() {
  UI_Page_Writing_Publish* page = uiPublish();
  if (!page || !param) co_return;
  page->SetWebviewBackBuffer();
  // Down however publishing ends, a failure or a page that never sends its entries included.
  UI::RequestCover cover(iUI, true);
  // Cleared before the script goes out, or the entries of an earlier attempt would end the wait at
  // once and old values would be sent.
  isRead = false;
  CallPage("getInfos_V2()");
  if (!co_await WaitFor(isRead, kPageAnswerSeconds)) {
    if (disposed) co_return;
    Debug::LogError("StateBookChapterPublish - the note page did not send its entries");
    // Looked up again because the page may have gone during the wait.
    if (UI_Page_Writing_Publish* shown = uiPublish()) shown->UnsetWebviewBuffer();
    co_return;
  }

  // The first gap wins and only one toast is shown: with both the word and the question empty the
  // writer is told about the word. The vote's fields count only when its switch is on.
  const char* missing = nullptr;
  if (infos.writerWord.empty())
    missing = "Editor_Writer_Word";
  else if (infos.isVoteChecked && infos.question.empty())
    missing = "Editor_Vote_Question";
  else if (infos.isVoteChecked &&
           (infos.content1.empty() || infos.content2.empty() || infos.leftColor.empty() || infos.rightColor.empty()))
    missing = "Editor_Vote_Distractor";
  else if (infos.isVoteChecked && !infos.time)
    missing = "Editor_Vote_Time";
  if (missing) {
    // The cover and the parking end before the toast, because the page itself shows it.
    cover.Lift();
    page->UnsetWebviewBuffer();
    OpenSaveToast(missing);
    co_return;
  }

  // A vote somebody has voted in stays as it is.
  if (infos.isVoteChecked && voteCnt == 0) {
    // A failed vote stops here, so the chapter is not published without it. If the publication
    // fails afterwards, voteCnt is still 0 and the next "complete" sends the vote again.
    if (!co_await RegisterVote()) co_return;
  }
  if (!co_await Publish()) co_return;
  // Comes after the publication succeeded and only for a chapter not registered before; the result
  // is not waited for here.
  if (!param->isRegistered) WorldBuildingNoti::Send(param);
  cover.Lift();
  Finish();
}

// False means either that the screen is gone or that the failure has already been reported and
// shown, so the caller just stops.
RoutineOf<bool> StateBookChapterPublish::RegisterVote() {
  VoteReg_Req vote(HttpConnector::Instance().Token());
  vote.chapter_key = param->chapter_key;
  vote.title = infos.question;
  // JobNetwork turns away a vote without a time, so the empty text is only a fallback. The
  // expected form is "2027-01-05 14:00:00".
  vote.end_dt = infos.time.value_or("");
  vote.content_1 = infos.content1;
  vote.content_2 = infos.content2;
  vote.color_1 = infos.leftColor;
  vote.color_2 = infos.rightColor;
  auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqVoteReg, std::move(vote));
  if (disposed) co_return false;
  // The request itself failed: status 500 is shown in the general failure text as "(V500)".
  if (!answer.ok()) {
    const Http_Ack_Error& e = *answer.error;
    const std::string code = platform::text::Format("(V{0})", {e.result_code});
    ProcNetworkException(code, e.exception.empty() ? e.message : e.exception,
                         TxtMgr::Get("Editor_Save_Failed", {code}));
    co_return false;
  }
  // The request got through but the backend refused it; its own message is shown, followed by the
  // code, such as "(V46)" for 46.
  if (const int err = answer.reply->result.err; err != 0) {
    const std::string& msg = answer.reply->result.msg;
    ProcNetworkException(platform::text::Format("(V{0})", {err}), msg,
                         platform::text::Format("{0} (V{1})", {msg, err}));
    co_return false;
  }
  co_return true;
}

// Works like RegisterVote, but the code is reported bare and shown with a P: a refusal with 7 is
// reported as "code:[(7)]" and shown as "(P7)".
RoutineOf<bool> StateBookChapterPublish::Publish() {
  auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqPublishChapter, param->book_key,
                                                         param->chapter_key, infos.writerWord);
  if (disposed) co_return false;
  if (!answer.ok()) {
    const Http_Ack_Error& e = *answer.error;
    ProcNetworkException(platform::text::Format("({0})", {e.result_code}),
                         e.exception.empty() ? e.message : e.exception,
                         TxtMgr::Get("Editor_Save_Failed", {platform::text::Format("(P{0})", {e.result_code})}));
    co_return false;
  }
  if (const int err = answer.reply->result.err; err != 0) {
    ProcNetworkException(platform::text::Format("({0})", {err}), answer.reply->result.msg,
                         TxtMgr::Get("Editor_Save_Failed", {platform::text::Format("(P{0})", {err})}));
    co_return false;
  }
  co_return true;
}

void StateBookChapterPublish::Finish() {
  if (iGameState) {
    iGameState->SendMessage(RefreshMessage(eRefreshType::Workroom), false);
    iGameState->SendMessage(RefreshMessage(eRefreshType::HomeModule_StoryList_Updated), false);
  }
  // Both values are read before the messages go out, since those take the app to other screens and
  // the toast is chosen afterwards.
  const int32_t bookKey = param->book_key;
  const bool wasPublished = param->isPublished;
  // The order matters: the work room is asked for first and the book's page second, so the book's
  // page is where the writer ends up.
  platform::MessageBroker::Default().Publish(GoToWorkRoomMessage(2));
  platform::MessageBroker::Default().Publish(GoToNovelView_FromHome_Message(bookKey));
  if (iUI)
    iUI->ShowToastMessage(TxtMgr::Get(wasPublished ? "Publish_Popup_Contents2" : "Publish_Popup_Contents1"),
                          kToastSeconds);
}

void StateBookChapterPublish::ProcNetworkException(const std::string& code, const std::string& exception,
                                                   const std::string& title) {
  // The report does not depend on the popup, so the failure is recorded even when iUI is missing.
  if (iUGS)
    iUGS->AddUserReport(eUserReportCategory::ServerException, "code:[" + code + "]",
                        exception.empty() ? "Unknown exception" : exception, true);
  if (!iUI) return;
  iUI->HideLoadingUI();
  iUI->OpenPopupOnlyTitleYesOrNo(title, TxtMgr::Get("Editor_Save_Close"), TxtMgr::Get("Editor_Save_FAQ"),
                                 platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                                   // Either answer brings the parked page back; No, the FAQ
                                   // button, opens the support address as well.
                                   if (UI_Page_Writing_Publish* page = uiPublish()) page->UnsetWebviewBuffer();
                                   if (result == UI::ePopupResult::No && iApp)
                                     platform::Runtime::Instance().device().OpenURL(iApp->Settings().supportChannelUrl);
                                 }));
}

void StateBookChapterPublish::Back() {
  if (!iGameState) return;
  // Without a parameter there is no sender to name, and None is passed on.
  const EGameState sender = param ? param->senderStateId : EGameState::None;
  ChapterFlowLeave::Leave(*iGameState, GameState(), sender, ChapterFlowLeave::EndLoadOf(*this));
}

// Pops just this state and asks nothing; the question comes from ConfirmLeave when the page's
// command leads here.
void StateBookChapterPublish::Previous() {
  if (iGameState)
    iGameState->PopStateAsync(std::make_shared<LoadStateParam>(ChapterFlowLeave::kLeaveCmd),
                              ChapterFlowLeave::EndLoadOf(*this));
}

Routine StateBookChapterPublish::OnEndLoad() {
  if (UI_Page_Writing_Publish* page = uiPublish()) co_await page->PlayReverse_TP(false);
}

void StateBookChapterPublish::Uninit() {
  // Leaving after Yes or after publishing finds the page parked already, so it is parked only when
  // it is not.
  if (UI_Page_Writing_Publish* page = uiPublish())
    if (!page->IsSetWebviewBackBuffer()) page->SetWebviewBackBuffer();
}

void StateBookChapterPublish::Pause() {
  // Typing that was going on when the screen was covered must not block commands after the return.
  keyboard.Reset();
  AbstractGameState::Pause();
}

Routine StateBookChapterPublish::OnResume() {
  if (UI_Page_Writing_Publish* page = uiPublish()) page->Show();
  // The page gets a frame to become active after Show; a hook that found it inactive would remove
  // itself at once.
  co_await platform::NextFrame();
  if (disposed) co_return;
  RefreshEvt();
}

void StateBookChapterPublish::Dispose(bool disposing) {
  // The hook goes first, so it cannot run against a screen that the base class is taking down.
  refreshHook_.Dispose();
  AbstractGameState::Dispose(disposing);
}

}  // namespace GameState
