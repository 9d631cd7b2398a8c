/*
 * Runs the chapter editor screen, whose page lives in a web view and talks to this state in
 * messages. OnLoad resends a kept copy of the texts, asks the backend for the page's address,
 * loads it and waits for a handshake before it writes into the page. ProcWebMessage then sorts
 * what the page sends: answers fill fields for a waiting ReadPage, and commands start saves, ask
 * about leaving or go to the media and quib parts. Manual, automatic, forward and leaving saves
 * all run through JobNetwork, one at a time under isRunning. ShowStill hides the live page behind
 * popups and saves, and the path that ends them calls ShowLive.
 */
#include "writing/editor/state_book_chapter_editor.h"

#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "content/config/app_config.h"
#include "content/texts/txt_mgr.h"
#include "net/book_requests.h"
#include "net/messages/book_editing_messages.h"
#include "net/pelko_network.h"
#include "net/request_result.h"
#include "platform/runtime/runtime.h"
#include "platform/text/utf16.h"
#include "services/webview/web_script.h"
#include "writing/editor/chapter_flow_leave.h"
#include "writing/editor/editor_media.h"
#include "writing/editor/editor_quib.h"
#include "writing/editor/editor_web_message.h"
#include "writing/editor/state_book_chapter_publish.h"
#include "writing/editor/ui_page_writing_editor.h"

namespace GameState {

using platform::Routine;

// Defined here, where EditorMedia and EditorQuib are complete types, as the unique_ptr members
// need for destroying them.
StateBookChapterEditor::StateBookChapterEditor() = default;
StateBookChapterEditor::~StateBookChapterEditor() = default;

// Each failing step sets ErrorWhenLoad and returns. The order matters: param is needed by
// MakeParts, the parts by the requests and page messages, and the page by everything from the
// handshake on.
Routine StateBookChapterEditor::OnLoad(IGame& game) {
  Set(game);
  uiEditor = nullptr;
  param = std::dynamic_pointer_cast<BookChapterStateParam>(StateParam);
  // The cast also gives null when the state was opened with another kind of parameter.
  if (!param || !iUI) {
    ErrorWhenLoad = kLoadFailed;
    co_return;
  }
  SetCachedStateParam(param);
  MakeParts();
  UI::UI_Page_Writing_Editor* page = co_await iUI->GetUIAsyc<UI::UI_Page_Writing_Editor>();
  if (!page) {
    ErrorWhenLoad = kLoadFailed;
    co_return;
  }
  uiEditor = page;
  SetUiOwn(page);
  if (HasCmd(param, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else
    page->gameObject().SetAsLastSibling();
  // Hidden again near the end on success; on the failures below, FailLoad hides it through
  // ProcNetworkException.
  iUI->ShowLoadingUI(false, true);

  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  isAutoSave = prefs.GetInt(kAutoSavePrefKey, 0) > 0;
  const std::string nick = iUser ? iUser->NickNameForTracking() : "guest";
  localCopy_.emplace(prefs, nick, param->book_key, param->chapter_key);

  // A save the backend did not take goes again before the page asks for the chapter, so that the page shows it
  // from the server; when it is refused again the page gets the kept texts once it is loaded.
  if (std::optional<ChapterLocalCopy::Texts> kept = localCopy_->LoadContentsFromLocal()) {
    // True means the kept texts need no further care. On false they are remembered and written
    // over the page's own once it has answered the handshake.
    if (!co_await localCopy_->NetworkForException(*kept)) {
      titleFromLocal = kept->title;
      contentFromLocal = kept->content;
    }
  }

  const AppConfig* config = iApp ? iApp->Config() : nullptr;
  const int32_t version = config ? config->version_check.editor_version : 0;
  platform::Task<RequestResult<EdiotrUrl_Ack>> asked =
      AskQuietly(&BookRequests::ReqEdiotrUrl, param->chapter_key, kDevice, isAutoSave ? 1 : 0, version);
  // The assistant's book data is gathered meanwhile, after the address in the queue.
  quib_->StartWorldBuilding({param->book_key, param->chapter_key, param->book_nm});
  RequestResult<EdiotrUrl_Ack> address = co_await asked;
  if (!address) {
    FailLoad(address.code(), address.error());
    co_return;
  }
  editorUrl = address->editor_url;
  media_->filesSize = address->files_size;

  // Shared with the handler, which outlives this routine.
  auto pageLoaded = std::make_shared<bool>(false);
  // The page's callbacks hold the state weakly, so the web view does not keep it alive and a late
  // callback finds nothing to call.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  page->LoadUrl(EWebCommand::CheckText, editorUrl, std::nullopt,
                {[weak](const std::string& msg) {
                   auto self = std::static_pointer_cast<StateBookChapterEditor>(weak.lock());
                   // Messages that come while the page is hidden are dropped.
                   if (self && self->uiEditor && self->uiEditor->gameObject().activeInHierarchy())
                     self->ProcWebMessage(msg);
                 },
                 [pageLoaded, weak](const std::string& url) {
                   auto self = std::static_pointer_cast<StateBookChapterEditor>(weak.lock());
                   if (!self) return;
                   // Updated on every reported load, not just the first, because PageIsOwn judges
                   // the page shown at the moment it is asked.
                   self->shownUrl_ = url;
                   // A load of some other address does not count, so the wait below goes on until
                   // the editor's own page comes or the time is up.
                   if (url.find(kEditorAddressMark) != std::string::npos) *pageLoaded = true;
                 }});
  page->Initialize();
  page->SynchronizeWebviewTest();
  page->Show();
  page->SetDragMode(WebViewController::DragMode::DragWithinPage);
  const double loadDeadline = Now() + kPageLoadSeconds;
  // The lambda may capture by reference because the locals live in this coroutine's frame, which
  // stays while it is suspended.
  co_await platform::Until([&] { return *pageLoaded || Now() >= loadDeadline; });
  if (!*pageLoaded) {
    FailLoad(kLoadFailed, "the editor page did not load");
    co_return;
  }

  // A loaded address does not yet mean that the page's script listens, hence a second wait for its
  // answer.
  co_await JobLoadCheck();
  if (!isLoaded) {
    FailLoad(kLoadFailed, "the editor page did not answer");
    co_return;
  }

  // Sent after the handshake, when the page has shown that it takes calls. If a call cannot be
  // written, value_or gives "", which CallPage skips.
  if (contentFromLocal) CallPage(WebScript::Call("writeData", {WebScript::Quoted(*contentFromLocal)}).value_or(""));
  if (titleFromLocal)
    CallPage(WebScript::Call("setChapterTitle",
                             {WebScript::Quoted(std::to_string(param->chapter_no)), WebScript::Quoted(*titleFromLocal)})
                 .value_or(""));
  iUI->HideLoadingUI();
  quib_->SendClovaTutorial();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
  // A resumed chapter comes over the book pick, whose page still shows: the sender's page goes out of sight.
  if (param->Has(HIDE_SENDER_STATE_UI))
    if (StatePtr sender = param->senderState.lock()) sender->HideUI();
}

// Repeats check() every frame, as a call made before the page's script is ready gets no answer.
// ProcWebMessage sets isLoaded when the answer comes. The routine returns either way, so the
// caller has to look at isLoaded.
Routine StateBookChapterEditor::JobLoadCheck() {
  isLoaded = false;
  const double deadline = Now() + kHandshakeSeconds;
  while (!isLoaded && Now() < deadline) {
    CallPage("check()");
    co_await platform::NextFrame();
  }
}

double StateBookChapterEditor::Now() { return platform::Runtime::Instance().time().unscaledTime; }

// Reports the failure, shows the popup and marks the load as failed. A code of 0 becomes
// kLoadFailed in ErrorWhenLoad, while the report and the popup carry it as given. Nothing is saved
// locally, since OnLoad has not asked the page for its texts.
void StateBookChapterEditor::FailLoad(int code, const std::string& exception) {
  std::shared_ptr<Default_Ack> none;
  ProcNetworkException(std::to_string(code), exception,
                       TxtMgr::Get("Editor_Save_Failed", "(" + std::to_string(code) + ")"), none, false, true);
  ErrorWhenLoad = code != 0 ? code : kLoadFailed;
}

// Builds both parts anew with the callbacks they use to reach this state. It reads param's keys,
// so param must be set before.
void StateBookChapterEditor::MakeParts() {
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  auto* game = iGameState ? &static_cast<IGame&>(*iGameState) : nullptr;
  // The parts live inside this state and die with it, so their callbacks may reach it directly.
  EditorMedia::Owner media;
  media.state = weak;
  media.game = game;
  media.callPage = [this](const std::string& script) { CallPage(script); };
  // Turns a routine into a task the part can await: ReadPageFor runs on its own and sets the
  // result, which is nullopt when the page does not answer in time. Reads made this way wait for
  // the "url" key.
  media.readPage = [this](const std::string& script) {
    platform::TaskSource<std::optional<std::string>> answered;
    Start(ReadPageFor(script, "url", answered));
    return answered.GetTask();
  };
  media.isKeyboardShown = [this] { return keyboard.isKeyboardShown; };
  media.showStill = [this] { ShowStill(); };
  media.showLive = [this] { ShowLive(); };
  media.openCloseFaq = [this](const std::string& title, const std::string& text) { OpenCloseFaq(title, text); };
  media.reportNetworkException = [this](int code, const std::string& exception, const std::string& text,
                                        bool withPopup) {
    std::shared_ptr<Default_Ack> none;
    ProcNetworkException(std::to_string(code), exception, text, none, false, withPopup);
  };
  media_ = std::make_unique<EditorMedia>(std::move(media),
                                         EditorMedia::Chapter{param->book_key, param->chapter_key, param->chapter_no});

  EditorQuib::Owner quib;
  quib.state = weak;
  quib.game = game;
  quib.callPage = [this](const std::string& script) { CallPage(script); };
  quib.pageIsOwn = [this] { return PageIsOwn(); };
  quib.showStill = [this] { ShowStill(); };
  quib.showLive = [this] { ShowLive(); };
  // This part gives no title, so OpenCloseFaq shows the popup that has a single text.
  quib.openCloseFaq = [this](const std::string& text) { OpenCloseFaq("", text); };
  quib_ = std::make_unique<EditorQuib>(std::move(quib), AI::AgentSources::FromContent());
}

// Tells whether the web view shows the editor from the backend's own origin. It needs the
// handshake, a shown address with a real origin equal to the server's, and a path that begins with
// the editor's mark. An opaque origin is refused before the comparison.
bool StateBookChapterEditor::PageIsOwn() const {
  if (!uiEditor || !isLoaded) return false;
  const auto shown = platform::WebViewMessageOrigin::FromUrl(shownUrl_, true);
  const auto backend = platform::WebViewMessageOrigin::FromUrl(PelkoNetwork::Transaction::SERVER_ADDRESS, true);
  if (shown.IsOpaque() || !shown.SameOrigin(backend)) return false;
  // The editor's own path, right after the origin: not a mark somewhere in another page's query.
  const size_t path = shownUrl_.find('/', shownUrl_.find("//") + 2);
  return path != std::string::npos && std::string_view(shownUrl_).substr(path).starts_with(kEditorAddressMark);
}

// Asked by "forward" and by the leave question; plain saves go through even with the keyboard or a
// popup up.
bool StateBookChapterEditor::CommandsBlocked() const { return keyboard.Blocks() || (iUI && iUI->IsAnyPopupActive()); }

// Auto save starts without a save at once, so the first one comes after a full interval.
void StateBookChapterEditor::Init(IGame& game) {
  AbstractGameState::Init(game);
  BeginFrameCheck();
  if (isAutoSave) StartAutoSave(false);
}

// Called on Init and on every resume. The old hook is disposed first, so there is one keyboard
// update per frame however often this runs.
void StateBookChapterEditor::BeginFrameCheck() {
  frameHook_.Dispose();
  if (!uiEditor) return;
  platform::ObjectRef pageObject(&uiEditor->gameObject());
  frameHook_ = platform::Runtime::Instance().AddFrameHook(platform::BindToOwner<>(Ref(), [this, pageObject] {
    // The hook ends itself once the page is destroyed, hidden or let go; the next OnResume sets a
    // new one.
    if (!pageObject || !pageObject->activeInHierarchy() || !uiEditor) {
      frameHook_.Dispose();
      return;
    }
    keyboard.Update(*uiEditor);
  }));
  lifetime().Add(frameHook_);
}

void StateBookChapterEditor::Uninit() { ShowStill(); }

// Stops the frame hook and the auto save loop; OnResume starts both again, the loop only if auto
// save is on.
void StateBookChapterEditor::Pause() {
  keyboard.Reset();
  frameHook_.Dispose();
  StopAutoSave();
  AbstractGameState::Pause();
}

// The hook and the loop go before the base disposes, as both work on this state and its page.
void StateBookChapterEditor::Dispose(bool disposing) {
  frameHook_.Dispose();
  StopAutoSave();
  AbstractGameState::Dispose(disposing);
  if (disposing) uiEditor = nullptr;
}

// The work of resuming is done in OnResume, which has to wait a frame partway.
void StateBookChapterEditor::Resume() {}

Routine StateBookChapterEditor::OnResume() {
  ReshowOwnPage();
  // The host's current state is still the one being left.
  AbstractGameState* leaving = iGameState ? iGameState->CurrentState() : nullptr;
  // Both answers are taken before the wait below, because the current state may have changed after
  // it.
  const bool fromPublish = leaving && leaving->GameState() == EGameState::BookChapterPublish;
  const bool fromEnergyShop = leaving && leaving->GameState() == EGameState::ShopEnergy;
  co_await platform::NextFrame();
  // Stored as registered once the publish screen has had it: the next forward saves it as a working copy.
  if (fromPublish && param) param->isRegistered = true;
  if (fromEnergyShop && quib_) quib_->SendEnergy();
  BeginFrameCheck();
  ShowLive();
  if (isAutoSave) StartAutoSave(false);
}

// Does nothing while a loop runs, so that Init, OnResume and the page's command cannot start two.
// In that case saveImmediately has no effect either.
void StateBookChapterEditor::StartAutoSave(bool saveImmediately) {
  if (autoSaveRoutine.IsRunning() || !iGameState) return;
  autoSaveRoutine = static_cast<IGame&>(*iGameState).SurrogateMono().StartRoutine(JobAutoSave(saveImmediately));
}

void StateBookChapterEditor::StopAutoSave() {
  autoSaveRoutine.Stop();
  autoSaveRoutine = {};
}

// Saves quietly in a loop: no popup, no loading bar and no media check, except that the optional
// first save does check the media. The interval is counted from the end of one save, so the
// distance between two saves is kAutoSaveSeconds plus the waiting and the saving itself.
Routine StateBookChapterEditor::JobAutoSave(bool saveImmediately) {
  if (saveImmediately) co_await JobNetwork(false, false, false, true, [this] { ShowLive(); });
  isRunningAutoSave = true;
  while (isRunningAutoSave) {
    co_await platform::Seconds(kAutoSaveSeconds);
    // A picture on its way or a deletion would change the page under the save: it goes once they are done.
    co_await platform::Until(
        [this] { return !isRunning && (!media_ || (!media_->isRunningUpload && !media_->isRunningDelete)); });
    co_await JobNetwork(false, false, false, false, [this] { ShowLive(); });
  }
}

// Skips empty scripts, which callers rely on when they pass value_or(""), and does nothing without
// a page.
void StateBookChapterEditor::CallPage(const std::string& script) {
  if (!script.empty() && uiEditor && uiEditor->wc) uiEditor->wc->EvaluateJS(script);
}

// Skipped when the still is already set, so nested callers can ask for it freely.
void StateBookChapterEditor::ShowStill() {
  if (uiEditor && !uiEditor->IsSetWebviewBackBuffer()) uiEditor->SetWebviewBackBuffer();
}

void StateBookChapterEditor::ShowLive() {
  if (uiEditor) uiEditor->UnsetWebviewBuffer();
}

// The key does not leave by itself: the page is asked and answers with "back", "previous" or
// "failBack", each of which clears the flag. Further presses are ignored until then.
void StateBookChapterEditor::OnBackKey() {
  if (isBackEventSent) return;
  isBackEventSent = true;
  CallPage("back()");
}

// Takes one message from the page. The handshake answer ends here; any other message is first
// matched against the key ReadPage waits for and then handled by its key as usual.
void StateBookChapterEditor::ProcWebMessage(const std::string& msg) {
  std::optional<EditorWebMessage> message = EditorWebMessage::Parse(msg);
  // Without its record the editor has no parts to hand a message to.
  if (!message || !media_ || !quib_) return;
  if (message->IsCheck()) {
    isLoaded = true;
    return;
  }
  const std::string& key = message->key;
  const std::string& value = message->value;
  // ReadPage only polls this flag, so the branch below has filled title, content or the other
  // field by the time the reader goes on. The value is kept as it came, before any decoding.
  if (!awaitedKey_.empty() && key == awaitedKey_) {
    awaitedAnswered_ = true;
    awaitedValue_ = value;
  }
  if (key == "content_len") {
    isRead = true;
    const std::vector<std::string> items = EditorWebMessage::ReadList(value, false);
    // The list's order is text length, size of files, number of media. A shorter list leaves the
    // later fields as they were: two items set contentLen and filesSize and leave mediaUrlCount.
    // Items past the third are ignored.
    int32_t* fields[] = {&contentLen, &media_->filesSize, &mediaUrlCount};
    for (size_t i = 0; i < items.size() && i < std::size(fields); ++i)
      *fields[i] = EditorWebMessage::ReadIntOrZero(items[i]);
  } else if (key == "energy") {
    // An unreadable number sets the field here to 0 but is not passed on to the user's record.
    const std::optional<int32_t> parsed = EditorWebMessage::ReadInt(value);
    energy = parsed.value_or(0);
    if (parsed && iUser) iUser->SetEnergy(*parsed);
  } else if (key == "url") {
    media_->SetUrls(value);
    isRead = true;
  } else if (key == "content") {
    content = value;
    isRead = true;
  } else if (key == "title") {
    title = EditorWebMessage::DecodeTitle(value);
    isRead = true;
  } else if (key == "status") {
    isRunningWeb = EditorWebMessage::ReadBool(value);
    isRead = true;
  } else if (key == "media_capacity") {
    media_->filesSize = EditorWebMessage::ReadIntOrZero(value);
  } else if (key == "upload_error") {
    ProcUploadError(value);
  } else if (key == "deleteMediae") {
    media_->DeleteMediae(value);
  } else if (key == "cmd") {
    ProcCommand(value);
  }
}

// The list holds code, exception and text, and missing items read as empty. Without a code nothing
// is shown; without a text the general save message with the code is used. The popup's answer
// brings the live page back.
void StateBookChapterEditor::ProcUploadError(const std::string& value) {
  const std::vector<std::string> items = EditorWebMessage::ReadList(value, false);
  auto item = [&](size_t i) { return i < items.size() ? items[i] : std::string(); };
  const std::string code = item(0);
  if (code.empty()) return;
  std::string text = item(2);
  if (text.empty()) text = TxtMgr::Get("Editor_Save_Failed", "(" + code + ")");
  ShowStill();
  std::shared_ptr<Default_Ack> none;
  ProcNetworkException(code, item(1), text, none, false, true);
}

// Carries out a "cmd" message. Commands unknown here go to the quib part, except the ignored ones.
void StateBookChapterEditor::ProcCommand(const std::string& cmd) {
  // Accepted, and nothing follows: the page tells of its own scrolling and keyboard.
  static constexpr std::string_view kIgnored[] = {"scrollon", "scrolloff", "visibleKeyboard", "invisibleKeyboard"};
  if (cmd == "save") {
    StartSave(false, false);
  } else if (cmd == "stealthSave") {
    StartSave(false, true);
  } else if (cmd == "forward") {
    if (!CommandsBlocked()) StartSave(true, false);
  } else if (cmd == "openDialog") {
    media_->ProcMedia();
  } else if (cmd == "back" || cmd == "previous") {
    // The page has answered the back key, so the next press may ask again even if the writer
    // stays.
    isBackEventSent = false;
    AskToLeave(cmd == "previous");
  } else if (cmd == "failBack") {
    isBackEventSent = false;
  } else if (cmd == "enableAutoSave") {
    isAutoSave = true;
    SetAutoSavePref(1);
    // Turning auto save on saves at once instead of waiting for the first interval.
    StartAutoSave(true);
  } else if (cmd == "disableAutoSave") {
    isAutoSave = false;
    SetAutoSavePref(0);
    isRunningAutoSave = false;
    StopAutoSave();
  } else if (std::find(std::begin(kIgnored), std::end(kIgnored), cmd) == std::end(kIgnored)) {
    quib_->ProcCommand(cmd);
  }
}

// Asks whether to save before leaving. No leaves at once and drops the changes; another answer
// saves first.
void StateBookChapterEditor::AskToLeave(bool previous) {
  if (!iUI || CommandsBlocked()) return;
  ShowStill();
  iUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Editor_Cancel"), TxtMgr::Get("popup_yes"), TxtMgr::Get("popup_no"),
                                 platform::BindToOwner<UI::ePopupResult>(Ref(), [this, previous](UI::ePopupResult r) {
                                   if (r == UI::ePopupResult::No) {
                                     Leave(previous);
                                     return;
                                   }
                                   // JobNetwork runs this callback only after a successful save.
                                   // When the page does not answer, the title is refused or the
                                   // request fails, the writer stays in the editor.
                                   Start(JobNetwork(false, true, true, true, [this, previous] {
                                     if (iGameState)
                                       iGameState->SendMessage(RefreshMessage(eRefreshType::Workroom), false);
                                     Leave(previous);
                                   }));
                                 }));
}

// Common end of a failure: report, hide the loading bar, optionally keep the texts and show the
// popup. A null ack is replaced by one with err -1, so a caller that reads it afterwards sees a
// failure.
void StateBookChapterEditor::ProcNetworkException(const std::string& code, const std::string& exception,
                                                  const std::string& title, std::shared_ptr<Default_Ack>& ack,
                                                  bool isSaveLocal, bool isShownPopupWhenError) {
  if (iUGS)
    iUGS->AddUserReport(eUserReportCategory::ServerException, "code:[" + code + "]",
                        exception.empty() ? "Unknown exception" : exception, true);
  if (iUI) iUI->HideLoadingUI();
  // The parameter title is the popup's text and hides the member, so the chapter's title needs
  // this->.
  if (isSaveLocal && localCopy_) localCopy_->SaveAllLocal(this->title, content);
  if (isShownPopupWhenError) OpenCloseFaq("", title);
  if (!ack) {
    ack = std::make_shared<Default_Ack>();
    ack->result.err = -1;
  }
}

// Close sits on the yes button and the help entry on the no button, so No opens the support
// channel. Either answer brings back the live page, and an answer that comes after the state is
// gone does nothing.
void StateBookChapterEditor::OpenCloseFaq(const std::string& title, const std::string& text) {
  if (!iUI) return;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  auto answered = [weak](UI::ePopupResult r) {
    auto self = std::static_pointer_cast<StateBookChapterEditor>(weak.lock());
    if (!self) return;
    self->ShowLive();
    if (r == UI::ePopupResult::No) self->OpenSupportChannel();
  };
  const std::string close = TxtMgr::Get("Editor_Save_Close");
  const std::string faq = TxtMgr::Get("Editor_Save_FAQ");
  if (title.empty())
    iUI->OpenPopupOnlyTitleYesOrNo(text, close, faq, answered);
  else
    iUI->OpenPopupYesOrNo(title, text, close, faq, answered);
}

void StateBookChapterEditor::Leave(bool previous) {
  if (previous)
    Previous();
  else
    Back();
}

// Written to storage at once; OnLoad reads it back and takes any value above 0 as on.
void StateBookChapterEditor::SetAutoSavePref(int value) {
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  prefs.SetInt(kAutoSavePrefKey, value);
  prefs.Save();
}

// Runs the routine on the game's runner and drops it when there is no game.
void StateBookChapterEditor::Start(Routine routine) {
  if (iGameState) static_cast<IGame&>(*iGameState).SurrogateMono().StartRoutine(std::move(routine));
}

// A request during a running save is dropped, whereas JobNetwork called directly waits for its
// turn. The quiet form passes a callback, which also keeps the success toast away; the other
// passes none and so ends in the toast or the publish screen.
void StateBookChapterEditor::StartSave(bool isRegister, bool quiet) {
  if (isRunning) return;
  ShowStill();
  if (quiet)
    Start(JobNetwork(false, false, false, true, [this] { ShowLive(); }));
  else
    Start(JobNetwork(isRegister, true, true, true, nullptr));
}

// Sends a script and waits up to kReadSeconds for a message with the given key; false means it did
// not come. One key is awaited at a time, so reads must not overlap. The arguments are references
// and have to live until the await ends.
platform::RoutineOf<bool> StateBookChapterEditor::ReadPage(const std::string& script, const std::string& key) {
  awaitedKey_ = key;
  // Cleared before the call goes out, so that an earlier answer does not count and an immediate
  // one is not lost.
  awaitedAnswered_ = false;
  awaitedValue_.clear();
  isRead = false;
  CallPage(script);
  const double deadline = Now() + kReadSeconds;
  co_await platform::Until([&] { return awaitedAnswered_ || Now() >= deadline; });
  awaitedKey_.clear();
  co_return awaitedAnswered_;
}

// Takes its arguments by value, unlike ReadPage, because it is started on its own and the caller's
// strings may be gone before it ends.
Routine StateBookChapterEditor::ReadPageFor(std::string script, std::string key,
                                            platform::TaskSource<std::optional<std::string>> answered) {
  const bool came = co_await ReadPage(script, key);
  answered.SetResult(came ? std::optional<std::string>(awaitedValue_) : std::nullopt);
}

// Reads title, length and content from the page, checks the title, keeps a local copy, sends the
// chapter and removes the copy once the backend has taken it. onCompleted runs on success alone;
// each failing path has to release isRunning and make sure that the live page returns.
Routine StateBookChapterEditor::JobNetwork(bool isRegister, bool isShownPopupWhenError, bool isShownLoadingBar,
                                           bool isValidatedMediae, std::function<void()> onCompleted) {
  // Waits for the save before it instead of giving up, so a leaving save is not lost behind an
  // automatic one.
  co_await platform::Until([this] { return !isRunning; });
  isRunning = true;
  if (isShownLoadingBar && iUI) iUI->ShowLoadingUI(true, true);
  auto end = [this] {
    isRunning = false;
    if (iUI) iUI->HideLoadingUI();
  };

  // One read after another, as ReadPage can await a single key; the first that fails skips the
  // rest.
  const bool read = co_await ReadPage("getChapterTitle_V2()", "title") &&
                    co_await ReadPage("readContentsLength_V2()", "content_len") &&
                    co_await ReadPage("readContents_V2()", "content");
  if (!read) {
    std::shared_ptr<Default_Ack> none;
    end();
    // The texts are not kept here: after a partial read, title and content may come from different
    // moments.
    ProcNetworkException(std::to_string(kLoadFailed), "the editor page did not answer a read",
                         TxtMgr::Get("Editor_Save_Failed", "(" + std::to_string(kLoadFailed) + ")"), none, false,
                         isShownPopupWhenError);
    // With a popup, its answer brings the page back. A quiet save shows none and has to do it
    // here.
    if (!isShownPopupWhenError) ShowLive();
    co_return;
  }

  // Counts UTF-16 units, not bytes or characters: a Hangul syllable is 1, most emoji are 2 or
  // more. A title of exactly kTitleMaxUnits passes.
  const size_t units = platform::text::Utf16Length(title);
  if (title.empty() || units > kTitleMaxUnits) {
    // The words are kept while the writer mends the title: leaving or a kill now loses nothing.
    if (localCopy_) localCopy_->SaveAllLocal(title, content);
    end();
    ShowLive();
    CallPage(WebScript::Call("openSaveToast", {WebScript::Quoted(TxtMgr::Get(title.empty() ? "Editor_Blank_Title"
                                                                                           : "Editor_Limit_Title"))})
                 .value_or(""));
    co_return;
  }

  // Kept before it goes: once sent, the backend may take it though the answer never comes back, and an older copy
  // left here would be resent over it at the next opening.
  if (localCopy_) localCopy_->SaveAllLocal(title, content);
  // One co_await per statement: a co_await in each arm of ?: is not one the compiler keeps to its arm.
  RequestResult<Default_Ack> saved = platform::Fail("not sent");
  // A forward of an unregistered chapter stores it as a chapter; later forwards and all other
  // saves store a temporary page.
  if (isRegister && !param->isRegistered)
    saved = co_await AskQuietly(&BookRequests::ReqStoreChapter_V2, param->book_key, param->chapter_key, title, content);
  else
    saved = co_await AskQuietly(&BookRequests::ReqStoreTemporaryPage_V2, param->chapter_key, title, content);
  if (!saved) {
    std::shared_ptr<Default_Ack> none;
    // Every failed save keeps its words, quiet ones too: the copy written before the request stays.
    ProcNetworkException(std::to_string(saved.code()), saved.error(),
                         TxtMgr::Get("Editor_Save_Failed", "(" + std::to_string(saved.code()) + ")"), none, false,
                         isShownPopupWhenError);
    end();
    if (!isShownPopupWhenError) ShowLive();
    co_return;
  }
  // Removed only after success, so the next OnLoad finds nothing to resend.
  if (localCopy_) localCopy_->RemoveAllLocal();
  // Runs while isRunning is still set, which keeps another save from starting during the media
  // check.
  if (isValidatedMediae) {
    Routine prune = media_->JobValidateMediae();
    co_await prune;
  }

  // The page is not made live here, because the publish screen comes over it; OnResume does that
  // when the writer returns.
  if (isRegister) {
    if (iUI) iUI->HideLoadingUI();
    isRunning = false;
    if (onCompleted) {
      onCompleted();
    } else if (iGameState) {
      // The publish state gets the same param object, so the commands this state was opened with
      // are cleared first.
      param->cmd = 0;
      iGameState->PushStateAsync<StateBookChapterPublish>(param);
    }
    co_return;
  }
  ShowLive();
  // Releases the save before the callback, which may leave this state.
  end();
  // Quiet and leaving saves bring a callback and show no toast; a plain save has none and lets the
  // page confirm it.
  if (onCompleted)
    onCompleted();
  else
    CallPage("openSaveToast()");
}

// Leaves according to the state that opened the editor, or None when there is no param.
void StateBookChapterEditor::Back() {
  if (!iGameState) return;
  const EGameState sender = param ? param->senderStateId : EGameState::None;
  ChapterFlowLeave::Leave(*iGameState, GameState(), sender, ChapterFlowLeave::EndLoadOf(*this));
}

// Goes one state back whoever the sender was, with the command to stop tweening.
void StateBookChapterEditor::Previous() {
  if (iGameState)
    iGameState->PopStateAsync(std::make_shared<LoadStateParam>(STOP_TWEENING), ChapterFlowLeave::EndLoadOf(*this));
}

// Awaits the page's reverse animation, so whoever awaits this routine goes on after it has played.
Routine StateBookChapterEditor::OnEndLoad() {
  if (uiEditor) co_await uiEditor->PlayReverse_TP(false);
}

}  // namespace GameState
