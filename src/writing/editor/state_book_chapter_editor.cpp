#include "writing/editor/state_book_chapter_editor.h"

#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "content/config/app_config.h"
#include "content/texts/txt_mgr.h"
#include "net/book_requests.h"
#include "net/messages/book_editing_messages.h"
#include "net/request_result.h"
#include "platform/runtime/runtime.h"
#include "platform/text/utf16.h"
#include "services/webview/web_script.h"
#include "writing/editor/chapter_flow_leave.h"
#include "writing/editor/editor_web_message.h"
#include "writing/editor/state_book_chapter_publish.h"
#include "writing/editor/ui_page_writing_editor.h"

namespace GameState {

using platform::Routine;

Routine StateBookChapterEditor::OnLoad(IGame& game) {
  Set(game);
  uiEditor = nullptr;
  param = std::dynamic_pointer_cast<BookChapterStateParam>(StateParam);
  if (!param || !iUI) {
    ErrorWhenLoad = kLoadFailed;
    co_return;
  }
  SetCachedStateParam(param);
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
  iUI->ShowLoadingUI(false, true);

  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  isAutoSave = prefs.GetInt(kAutoSavePrefKey, 0) > 0;
  const std::string nick = iUser ? iUser->NickNameForTracking() : "guest";
  localCopy_.emplace(prefs, nick, param->book_key, param->chapter_key);

  // A save the backend did not take goes again before the page asks for the chapter, so that the page shows it
  // from the server; when it is refused again the page gets the kept texts once it is loaded.
  if (std::optional<ChapterLocalCopy::Texts> kept = localCopy_->LoadContentsFromLocal()) {
    if (!co_await localCopy_->NetworkForException(*kept)) {
      titleFromLocal = kept->title;
      contentFromLocal = kept->content;
    }
  }

  const AppConfig* config = iApp ? iApp->Config() : nullptr;
  const int32_t version = config ? config->version_check.editor_version : 0;
  RequestResult<EdiotrUrl_Ack> address =
      co_await AskQuietly(&BookRequests::ReqEdiotrUrl, param->chapter_key, kDevice, isAutoSave ? 1 : 0, version);
  if (!address) {
    FailLoad(address.code(), address.error());
    co_return;
  }
  editorUrl = address->editor_url;
  filesSize = address->files_size;

  bool pageLoaded = false;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  page->LoadUrl(EWebCommand::CheckText, editorUrl, std::nullopt,
                {[weak](const std::string& msg) {
                   auto self = std::static_pointer_cast<StateBookChapterEditor>(weak.lock());
                   if (self && self->uiEditor && self->uiEditor->gameObject().activeInHierarchy())
                     self->ProcWebMessage(msg);
                 },
                 [&pageLoaded, weak](const std::string& url) {
                   // The flag lives in this routine's frame: only while the state (and so the routine) lives.
                   if (!weak.expired() && url.find(kEditorAddressMark) != std::string::npos) pageLoaded = true;
                 }});
  page->Initialize();
  page->SynchronizeWebviewTest();
  page->Show();
  page->SetDragMode(WebViewController::DragMode::DragWithinPage);
  const double loadDeadline = Now() + kPageLoadSeconds;
  co_await platform::Until([&] { return pageLoaded || Now() >= loadDeadline; });
  if (!pageLoaded) {
    FailLoad(kLoadFailed, "the editor page did not load");
    co_return;
  }

  co_await JobLoadCheck();
  if (!isLoaded) {
    FailLoad(kLoadFailed, "the editor page did not answer");
    co_return;
  }

  if (contentFromLocal) CallPage(WebScript::Call("writeData", {WebScript::Quoted(*contentFromLocal)}).value_or(""));
  if (titleFromLocal)
    CallPage(WebScript::Call("setChapterTitle",
                             {WebScript::Quoted(std::to_string(param->chapter_no)), WebScript::Quoted(*titleFromLocal)})
                 .value_or(""));
  iUI->HideLoadingUI();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
  // A resumed chapter comes over the book pick, whose page still shows: the sender's page goes out of sight.
  if (param->Has(HIDE_SENDER_STATE_UI))
    if (StatePtr sender = param->senderState.lock()) sender->HideUI();
}

Routine StateBookChapterEditor::JobLoadCheck() {
  isLoaded = false;
  const double deadline = Now() + kHandshakeSeconds;
  while (!isLoaded && Now() < deadline) {
    CallPage("check()");
    co_await platform::NextFrame();
  }
}

double StateBookChapterEditor::Now() { return platform::Runtime::Instance().time().unscaledTime; }

void StateBookChapterEditor::FailLoad(int code, const std::string& exception) {
  std::shared_ptr<Default_Ack> none;
  ProcNetworkException(code, exception, TxtMgr::Get("Editor_Save_Failed", "(" + std::to_string(code) + ")"), none,
                       false, true);
  ErrorWhenLoad = code != 0 ? code : kLoadFailed;
}

void StateBookChapterEditor::Init(IGame& game) {
  AbstractGameState::Init(game);
  if (isAutoSave) StartAutoSave(false);
}

void StateBookChapterEditor::Pause() {
  StopAutoSave();
  AbstractGameState::Pause();
}

void StateBookChapterEditor::Resume() {}

Routine StateBookChapterEditor::OnResume() {
  ReshowOwnPage();
  // The host's current state is still the one being left.
  AbstractGameState* leaving = iGameState ? iGameState->CurrentState() : nullptr;
  const bool fromPublish = leaving && leaving->GameState() == EGameState::BookChapterPublish;
  co_await platform::NextFrame();
  // Stored as registered once the publish screen has had it: the next forward saves it as a working copy.
  if (fromPublish && param) param->isRegistered = true;
  ShowLive();
  if (isAutoSave) StartAutoSave(false);
}

void StateBookChapterEditor::StartAutoSave(bool saveImmediately) {
  if (autoSaveRoutine.IsRunning() || !iGameState) return;
  autoSaveRoutine = static_cast<IGame&>(*iGameState).SurrogateMono().StartRoutine(JobAutoSave(saveImmediately));
}

void StateBookChapterEditor::StopAutoSave() {
  autoSaveRoutine.Stop();
  autoSaveRoutine = {};
}

Routine StateBookChapterEditor::JobAutoSave(bool saveImmediately) {
  if (saveImmediately) co_await JobNetwork(false, false, false, [this] { ShowLive(); });
  isRunningAutoSave = true;
  while (isRunningAutoSave) {
    co_await platform::Seconds(kAutoSaveSeconds);
    co_await JobNetwork(false, false, false, [this] { ShowLive(); });
  }
}

void StateBookChapterEditor::CallPage(const std::string& script) {
  if (!script.empty() && uiEditor && uiEditor->wc) uiEditor->wc->EvaluateJS(script);
}

void StateBookChapterEditor::ShowStill() {
  if (uiEditor && !uiEditor->IsSetWebviewBackBuffer()) uiEditor->SetWebviewBackBuffer();
}

void StateBookChapterEditor::ShowLive() {
  if (uiEditor) uiEditor->UnsetWebviewBuffer();
}

void StateBookChapterEditor::OnBackKey() {
  if (isBackEventSent) return;
  isBackEventSent = true;
  CallPage("back()");
}

void StateBookChapterEditor::ProcWebMessage(const std::string& msg) {
  std::optional<EditorWebMessage> message = EditorWebMessage::Parse(msg);
  if (!message) return;
  if (message->IsCheck()) {
    isLoaded = true;
    return;
  }
  const std::string& key = message->key;
  const std::string& value = message->value;
  if (!awaitedKey_.empty() && key == awaitedKey_) awaitedAnswered_ = true;
  if (key == "content_len") {
    isRead = true;
    const std::vector<std::string> items = EditorWebMessage::ReadList(value, false);
    int32_t* fields[] = {&contentLen, &filesSize, &mediaUrlCount};
    for (size_t i = 0; i < items.size() && i < std::size(fields); ++i)
      *fields[i] = EditorWebMessage::ReadIntOrZero(items[i]);
  } else if (key == "energy") {
    const std::optional<int32_t> parsed = EditorWebMessage::ReadInt(value);
    energy = parsed.value_or(0);
    if (parsed && iUser) iUser->SetEnergy(*parsed);
  } else if (key == "url") {
    mediaUrls.clear();
    for (std::string& item : EditorWebMessage::ReadList(value, true))
      if (item.find("chapter/") != std::string::npos) mediaUrls.push_back(std::move(item));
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
    filesSize = EditorWebMessage::ReadIntOrZero(value);
  } else if (key == "cmd") {
    ProcCommand(value);
  }
}

void StateBookChapterEditor::ProcCommand(const std::string& cmd) {
  if (cmd == "save") {
    StartSave(false, false);
  } else if (cmd == "stealthSave") {
    StartSave(false, true);
  } else if (cmd == "forward") {
    if (iUI && !iUI->IsAnyPopupActive()) StartSave(true, false);
  } else if (cmd == "back" || cmd == "previous") {
    isBackEventSent = false;
    AskToLeave(cmd == "previous");
  } else if (cmd == "failBack") {
    isBackEventSent = false;
  } else if (cmd == "enableAutoSave") {
    isAutoSave = true;
    SetAutoSavePref(1);
    StartAutoSave(true);
  } else if (cmd == "disableAutoSave") {
    isAutoSave = false;
    SetAutoSavePref(0);
    isRunningAutoSave = false;
    StopAutoSave();
  }
}

void StateBookChapterEditor::AskToLeave(bool previous) {
  if (!iUI || iUI->IsAnyPopupActive()) return;
  ShowStill();
  iUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Editor_Cancel"), TxtMgr::Get("popup_yes"), TxtMgr::Get("popup_no"),
                                 platform::BindToOwner<UI::ePopupResult>(Ref(), [this, previous](UI::ePopupResult r) {
                                   if (r == UI::ePopupResult::No) {
                                     Leave(previous);
                                     return;
                                   }
                                   Start(JobNetwork(false, true, true, [this, previous] {
                                     if (iGameState)
                                       iGameState->SendMessage(RefreshMessage(eRefreshType::Workroom), false);
                                     Leave(previous);
                                   }));
                                 }));
}

void StateBookChapterEditor::ProcNetworkException(int code, const std::string& exception, const std::string& title,
                                                  std::shared_ptr<Default_Ack>& ack, bool isSaveLocal,
                                                  bool isShownPopupWhenError) {
  if (iUGS)
    iUGS->AddUserReport(eUserReportCategory::ServerException, "code:[" + std::to_string(code) + "]",
                        exception.empty() ? "Unknown exception" : exception, true);
  if (iUI) iUI->HideLoadingUI();
  if (isSaveLocal && localCopy_) localCopy_->SaveAllLocal(this->title, content);
  if (isShownPopupWhenError && iUI) {
    std::weak_ptr<AbstractGameState> weak = weak_from_this();
    iUI->OpenPopupOnlyTitleYesOrNo(title, TxtMgr::Get("Editor_Save_Close"), TxtMgr::Get("Editor_Save_FAQ"),
                                   [weak](UI::ePopupResult r) {
                                     auto self = std::static_pointer_cast<StateBookChapterEditor>(weak.lock());
                                     if (!self) return;
                                     self->ShowLive();
                                     if (r == UI::ePopupResult::No) self->OpenSupportChannel();
                                   });
  }
  if (!ack) {
    ack = std::make_shared<Default_Ack>();
    ack->result.err = -1;
  }
}

void StateBookChapterEditor::Leave(bool previous) {
  if (previous)
    Previous();
  else
    Back();
}

void StateBookChapterEditor::SetAutoSavePref(int value) {
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  prefs.SetInt(kAutoSavePrefKey, value);
  prefs.Save();
}

void StateBookChapterEditor::Start(Routine routine) {
  if (iGameState) static_cast<IGame&>(*iGameState).SurrogateMono().StartRoutine(std::move(routine));
}

void StateBookChapterEditor::StartSave(bool isRegister, bool quiet) {
  if (isRunning) return;
  ShowStill();
  if (quiet)
    Start(JobNetwork(false, false, false, [this] { ShowLive(); }));
  else
    Start(JobNetwork(isRegister, true, true, nullptr));
}

platform::RoutineOf<bool> StateBookChapterEditor::ReadPage(const char* script, const char* key) {
  awaitedKey_ = key;
  awaitedAnswered_ = false;
  isRead = false;
  CallPage(script);
  const double deadline = Now() + kReadSeconds;
  co_await platform::Until([&] { return awaitedAnswered_ || Now() >= deadline; });
  awaitedKey_.clear();
  co_return awaitedAnswered_;
}

Routine StateBookChapterEditor::JobNetwork(bool isRegister, bool isShownPopupWhenError, bool isShownLoadingBar,
                                           std::function<void()> onCompleted) {
  co_await platform::Until([this] { return !isRunning; });
  isRunning = true;
  if (isShownLoadingBar && iUI) iUI->ShowLoadingUI(true, true);
  auto end = [this] {
    isRunning = false;
    if (iUI) iUI->HideLoadingUI();
  };

  const bool read = co_await ReadPage("getChapterTitle_V2()", "title") &&
                    co_await ReadPage("readContentsLength_V2()", "content_len") &&
                    co_await ReadPage("readContents_V2()", "content");
  if (!read) {
    std::shared_ptr<Default_Ack> none;
    end();
    ProcNetworkException(kLoadFailed, "the editor page did not answer a read",
                         TxtMgr::Get("Editor_Save_Failed", "(" + std::to_string(kLoadFailed) + ")"), none, false,
                         isShownPopupWhenError);
    if (!isShownPopupWhenError) ShowLive();
    co_return;
  }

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
  if (isRegister && !param->isRegistered)
    saved = co_await AskQuietly(&BookRequests::ReqStoreChapter_V2, param->book_key, param->chapter_key, title, content);
  else
    saved = co_await AskQuietly(&BookRequests::ReqStoreTemporaryPage_V2, param->chapter_key, title, content);
  if (!saved) {
    std::shared_ptr<Default_Ack> none;
    // Every failed save keeps its words, quiet ones too: they may be the only copy.
    ProcNetworkException(saved.code(), saved.error(),
                         TxtMgr::Get("Editor_Save_Failed", "(" + std::to_string(saved.code()) + ")"), none, true,
                         isShownPopupWhenError);
    end();
    if (!isShownPopupWhenError) ShowLive();
    co_return;
  }
  if (localCopy_) localCopy_->RemoveAllLocal();

  if (isRegister) {
    if (iUI) iUI->HideLoadingUI();
    isRunning = false;
    if (onCompleted) {
      onCompleted();
    } else if (iGameState) {
      param->cmd = 0;
      iGameState->PushStateAsync<StateBookChapterPublish>(param);
    }
    co_return;
  }
  ShowLive();
  end();
  if (onCompleted)
    onCompleted();
  else
    CallPage("openSaveToast()");
}

void StateBookChapterEditor::Back() {
  if (!iGameState) return;
  const EGameState sender = param ? param->senderStateId : EGameState::None;
  ChapterFlowLeave::Leave(*iGameState, GameState(), sender, ChapterFlowLeave::EndLoadOf(*this));
}

void StateBookChapterEditor::Previous() {
  if (iGameState)
    iGameState->PopStateAsync(std::make_shared<LoadStateParam>(STOP_TWEENING), ChapterFlowLeave::EndLoadOf(*this));
}

Routine StateBookChapterEditor::OnEndLoad() {
  if (uiEditor) co_await uiEditor->PlayReverse_TP(false);
}

}  // namespace GameState
