/*
 * Runs the chapter viewer from loading its page to logging the stay. A chapter is requested from
 * the server, and the answer either opens it in the web view, shows a block notice or leads to
 * payment; a completion callback then releases the next page change and starts the rating check.
 * Messages from the web page go through the bridge, which calls back into this state. Popups and
 * other screens come over a frozen still image of the web view, which has to be restored when the
 * reader returns. Callbacks that can outlive the viewer hold weak references, and one page object
 * may pass between several viewers, so ownership is checked before the page is used.
 */
#include "reading/state_chapter_viewer.h"

#include <algorithm>
#include <charconv>

#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_shop_coins.h"
#include "net/reading_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "reading/chapter_read_message.h"
#include "reading/ui_page_chapter_viewer.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"

namespace GameState {

using platform::Routine;

// chapterData is declared before bridge_ in the class, so it is already constructed when it is
// handed over here. Keep that order.
StateChapterViewer::StateChapterViewer() : bridge_(platform::Runtime::Instance().prefs(), chapterData) {}
StateChapterViewer::~StateChapterViewer() = default;

// ---- loading --------------------------------------------------------------------------------------

Routine StateChapterViewer::OnLoad(IGame& game) {
  Set(game);
  if (!iUI) co_return;
  // A viewer that still owns its page skips this step. Otherwise a page that is already loaded is
  // preferred to creating one.
  if (!uiOwn()) {
    uiPageViewer = nullptr;
    if (auto* loaded = iUI->GetUILoaded<UI::UI_Page_Chapter_Viewer>()) {
      TakePage(loaded, true);
    } else {
      UI::UI_Page_Chapter_Viewer* made = co_await iUI->GetUIAsyc<UI::UI_Page_Chapter_Viewer>();
      if (!made) co_return;
      TakePage(made, false);
    }
  }
  UI::UI_Page_Chapter_Viewer* page = uiPageViewer;
  if (StateParam) {
    if (HasCmd(StateParam, FIRST_SIBLING)) {
      page->gameObject().SetAsFirstSibling();
    } else if (HasCmd(StateParam, FIND_SIBLING)) {
      // Places the page just below the current one: with the current page at index 3 it goes to 2,
      // and at index 0 the maximum keeps it at 0.
      if (UI::Base* current = iUI->CurPage(); current && current != page)
        page->gameObject().SetSiblingIndex(std::max(0, current->gameObject().GetSiblingIndex() - 1));
    }
  }
  if (auto param = std::dynamic_pointer_cast<PageViewStateParam>(StateParam)) {
    // The first parameter is kept because OnResume fills it in again when the page has to be
    // reloaded.
    if (!cachedStateParam) SetCachedStateParam(param);
    chapterKey = param->chapterKey;
    bookKey = param->bookKey;
    bookName = param->bookName;
    // An empty writer name gives false. The result matters in ReqGetChapterURL, where the writer
    // may open a chapter that is blocked for others.
    isMyBook = iUser && !param->nickName.empty() && iUser->IsMyNickName(param->nickName);
    const int32_t chapter = chapterKey;
    // The request is not awaited, so the page slides in while the address is still on its way.
    ReqGetChapterURL(chapter, [this, chapter] { StartAfterOpening(chapter); });
  } else {
    Debug::LogError("there is no information for the page~!");
  }
  // The values have been copied out by now. A later load needs StateParam set again, as OnResume
  // does.
  StateParam = nullptr;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

// The one page object may be shown by an earlier viewer below (a book link leads to a second viewer): it then starts
// anew here and slides in from the right.
void StateChapterViewer::TakePage(UI::UI_Page_Chapter_Viewer* page, bool reused) {
  uiPageViewer = page;
  SetUiOwn(page);
  if (!reused) {
    page->Initialize();
    page->SynchronizeWebviewTest();
    return;
  }
  // The web view still shows the other viewer's chapter, so it is closed before the page is
  // initialized again.
  page->CloseWebView();
  // OnLoad reads these flags right after this method. If they stayed set, it would move the page
  // away from the top position given below.
  if (StateParam) StateParam->cmd &= ~(FIRST_SIBLING | FIND_SIBLING);
  page->gameObject().SetAsLastSibling();
  page->Warp(UI::ETweenDirection::Right_Left, page->from);
  page->Initialize();
  page->SynchronizeWebviewTest();
}

// ---- chapter requests -----------------------------------------------------------------------------

void StateChapterViewer::ReqGetChapterURL(int32_t chapter, std::function<void()> onCompleted) {
  auto done = [onCompleted] {
    if (onCompleted) onCompleted();
  };
  auto handle = platform::BindToOwner<const GetChapterViewURL_Ack&>(
      Ref(), [this, chapter, done](const GetChapterViewURL_Ack& ack) {
        const int err = ack.result.err;
        // A nonzero block_type stops everyone but the book's own writer.
        if (err == 0 && (ack.chapter.block_type == 0 || isMyBook)) {
          OpenChapter(chapter, ack);
          ReqMarkReadChapter(chapterKey, done);
          return;
        }
        if (err == 0) {
          FreezeWebView();
          if (UI::UI_Popup_Common_AB* popup =
                  iUI ? iUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Chapter_Block")) : nullptr) {
            popup->SetButtonText(TxtMgr::Get("Alert_Chapter_Block_Confirm"));
            // The popup can be answered after the viewer has closed, so it holds a weak reference
            // and also checks for disposal.
            std::weak_ptr<AbstractGameState> weak = weak_from_this();
            popup->onResult = [weak](UI::ePopupResult) {
              auto self = std::static_pointer_cast<StateChapterViewer>(weak.lock());
              if (!self || self->Disposed()) return;
              self->RestoreWebView();
              self->Back();
            };
          } else {
            // Without a popup there is no button to undo the freeze, so both steps of the answer
            // happen at once.
            RestoreWebView();
            Back();
          }
          done();
          return;
        }
        if (err == kErrMustPay) {
          OfferPayment(chapter);
          done();
          return;
        }
        // Any other error opens nothing and leaves the current chapter in place.
        done();
      });
  // Readers without a token use the separate request for free chapters. The handle is moved in
  // just one of the two branches.
  if (iUser && iUser->HasToken())
    ReadingRequests::ReqGetChapterViewURL(kDevice, chapter, std::move(handle), nullptr);
  else
    ReadingRequests::ReqGetFreeChapterViewURL(kDevice, chapter, std::move(handle), nullptr);
}

void StateChapterViewer::OpenChapter(int32_t chapter, const GetChapterViewURL_Ack& ack) {
  // The chapter data is replaced before the address is loaded, because UpdateViewerData builds its
  // scripts from it when the load finishes.
  chapterData = ack.chapter;
  chapterKey = chapter;
  openedChapter_ = chapter;
  RestoreWebView();
  // The rated mark belongs to the previous chapter and must not carry over.
  isStarEnd = false;
  UI::UI_Page_Chapter_Viewer* page = uiOwn() ? uiPageViewer : nullptr;
  // A loaded page only moves to the new address. The first load also hands over the message and
  // load callbacks, which hold weak references because the page can outlive this viewer.
  if (page && page->IsLoaded()) {
    page->MoveUrl(ack.chapter_url);
  } else if (page) {
    std::weak_ptr<AbstractGameState> weak = weak_from_this();
    page->LoadUrl(EWebCommand::Viewer, ack.chapter_url, std::nullopt,
                  {[weak](const std::string& msg) {
                     if (auto self = std::static_pointer_cast<StateChapterViewer>(weak.lock()))
                       self->ProcessMessage(msg);
                   },
                   [weak](const std::string& url) {
                     if (auto self = std::static_pointer_cast<StateChapterViewer>(weak.lock()))
                       self->UpdateViewerData(url);
                   }});
    page->SynchronizeWebviewTest();
  }
  TellOpened();
}

// Runs when the chapter opens and again once the server has accepted the read mark, so listeners
// can refresh after the mark has taken effect.
void StateChapterViewer::TellOpened() {
  if (!iGameState) return;
  iGameState->SendMessage(RefreshMessage(eRefreshType::RecentNovels), false);
  ChapterReadMessage read;
  read.chapterKey = chapterKey;
  iGameState->SendMessage(read, true);
}

void StateChapterViewer::ReqMarkReadChapter(int32_t chapter, std::function<void()> onCompleted) {
  ReadingRequests::ReqMarkReadChapter(
      chapter,
      platform::BindToOwner<const Default_With_EXP_Ack&>(Ref(),
                                                         [this, onCompleted](const Default_With_EXP_Ack& ack) {
                                                           if (ack.result.err == 0) TellOpened();
                                                           // Completion is reported even when marking failed,
                                                           // since the chapter itself is already open.
                                                           if (onCompleted) onCompleted();
                                                         }),
      nullptr);
}

// ---- paid chapters --------------------------------------------------------------------------------

void StateChapterViewer::OfferPayment(int32_t chapter) {
  if (!iUI) return;
  FreezeWebView();
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  // Gives null when the viewer is gone or disposed, so each popup answer needs just one check.
  auto self = [weak] {
    auto s = std::static_pointer_cast<StateChapterViewer>(weak.lock());
    return s && !s->Disposed() ? s : nullptr;
  };
  const std::string title = TxtMgr::Get("Alert_Next_Chapter_Title");
  // The cases are tested in order: not signed in, already paid, too few coins, and finally the
  // purchase prompt. The checks below may therefore use iUser freely.
  if (!iUser || !iUser->HasToken()) {
    iUI->OpenPopupYesOrNo(title, TxtMgr::Get("Alert_Next_Chapter_Login_Notice"),
                          TxtMgr::Get("Alert_Next_Chapter_Login"), TxtMgr::Get("Popup_no"), [self](UI::ePopupResult r) {
                            auto viewer = self();
                            if (!viewer) return;
                            if (r == UI::ePopupResult::Yes) {
                              // The page stays frozen under the login screen. JobResume restores
                              // it when this state is current again.
                              viewer->PushLogin();
                              return;
                            }
                            viewer->RestoreWebView();
                          });
    return;
  }
  // This chapter was paid for a moment ago and the server still asks for payment: it is not charged twice.
  if (std::find(paidChapters_.begin(), paidChapters_.end(), chapter) != paidChapters_.end()) {
    ShowErrorPopup(TxtMgr::Get("Alert_Chapter_Pay_Failed"));
    Back();
    return;
  }
  // With a price of 5, a balance of 4 leads to the coin shop and a balance of 5 goes on to the
  // purchase prompt.
  if (iUser->Coin() < kChapterPrice) {
    iUI->OpenPopupYesOrNo(title, TxtMgr::Get("Alert_Next_Chapter_Coin_Charge"),
                          TxtMgr::Get("Alert_Next_Chapter_Goto_Coin_Shop"), TxtMgr::Get("Popup_no"),
                          [self](UI::ePopupResult r) {
                            auto viewer = self();
                            if (!viewer) return;
                            if (r == UI::ePopupResult::Yes && viewer->iGameState) {
                              auto param = std::make_shared<ShopCoinsStateParam>();
                              param->tweenDir = UI::ETweenDirection::Right_Left;
                              param->senderState = viewer->weak_from_this();
                              viewer->iGameState->PushStateAsync<StateShopCoins>(param);
                              return;
                            }
                            viewer->RestoreWebView();
                          });
    return;
  }
  iUI->OpenPopupYesOrNo(title, TxtMgr::Get("Alert_Next_Chapter_Paid", kChapterPrice), TxtMgr::Get("Popup_yes"),
                        TxtMgr::Get("Popup_no"), [self, chapter](UI::ePopupResult r) {
                          auto viewer = self();
                          if (!viewer) return;
                          // Declining the purchase leaves the viewer, while declining the login or
                          // coin prompt returns to the page.
                          if (r == UI::ePopupResult::Yes)
                            viewer->Pay(chapter);
                          else
                            viewer->Back();
                        });
}

void StateChapterViewer::PushLogin() {
  if (!iGameState) return;
  auto param = std::make_shared<LoadStateParam>();
  param->senderState = weak_from_this();
  iGameState->PushStateAsync<StateLogin>(param);
}

void StateChapterViewer::Pay(int32_t chapter) {
  // A second call while a payment is waiting for its answer is ignored, so one purchase cannot be
  // sent twice.
  if (payOut_) return;
  payOut_ = true;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  // The balance belongs to the session: a charge the server made is shown even when the reader has left meanwhile.
  IWorldUser* user = iUser;
  // An empty reference never lapses.
  platform::OwnerRef userOwner;
  if (auto* owner = dynamic_cast<platform::Owner*>(user)) userOwner = owner->Ref();
  // Sent for the session, not for this screen, so that the answer is delivered after the viewer is gone.
  platform::AmbientOwner::Scope scope(userOwner);
  ReadingRequests::ReqChapterPay(chapter, [weak, user, userOwner, chapter](const ChapterPay_Ack& ack) {
    // The balance is updated before the viewer is checked, because the charge stands whether or
    // not the viewer still exists.
    if (ack.result.err == 0 && user && userOwner.Alive()) user->SetCoin(ack.user_coin);
    auto viewer = std::static_pointer_cast<StateChapterViewer>(weak.lock());
    if (!viewer || viewer->Disposed()) return;
    viewer->payOut_ = false;
    if (ack.result.err != 0) {
      // The chapter is not added to paidChapters_, so a failed payment can be offered again later.
      viewer->Back();
      return;
    }
    // Must come before the new request: if the server answers "must pay" again, OfferPayment finds
    // the chapter here and shows an error.
    viewer->paidChapters_.push_back(chapter);
    // This request does not go through OnChangePage, so the flag is set by hand to block page
    // changes until it completes.
    viewer->isChapterURLRunning_ = true;
    StateChapterViewer* self = viewer.get();
    viewer->ReqGetChapterURL(chapter, [self, chapter] {
      self->StartAfterOpening(chapter);
      self->isChapterURLRunning_ = false;
    });
    viewer->RestoreWebView();
  });
}

// ---- chapter changes ------------------------------------------------------------------------------

void StateChapterViewer::OnChangePage(int32_t chapter) {
  // One chapter request at a time: further page changes are dropped, not queued, until the
  // completion clears the flag.
  if (isChapterURLRunning_) return;
  isChapterURLRunning_ = true;
  // A key of 0 or below means there is no chapter to go to. The toast is shown and the flag is
  // cleared at once.
  if (chapter > 0) {
    ReqGetChapterURL(chapter, [this, chapter] {
      StartAfterOpening(chapter);
      isChapterURLRunning_ = false;
    });
    return;
  }
  if (iUI) iUI->ShowToastMessage(TxtMgr::Get("Alert_Viewer_Lastpage"), kLastPageToastSeconds);
  isChapterURLRunning_ = false;
}

// The rating check of the chapter, once the page has answered the probe. A prompt signals its completion before
// anything opened: only a chapter that opened is checked, once.
void StateChapterViewer::StartAfterOpening(int32_t chapter) {
  // Suppose chapter 7 is open and 8 asks for payment: the completion arrives with 8 while
  // openedChapter_ is still 7, so nothing starts. After the purchase 8 opens and the check runs.
  if (chapter != openedChapter_) return;
  rating_.StartRateCheck(chapter);
}

// ---- the page -------------------------------------------------------------------------------------

void StateChapterViewer::ProcessMessage(const std::string& msg) { bridge_.Dispatch(msg, *this); }

// Runs after every finished load, because a newly loaded page knows nothing of scripts sent to the
// one before. Signed in means having a token that is also not empty.
void StateChapterViewer::UpdateViewerData(const std::string&) {
  const bool signedIn = iUser && iUser->HasToken() && !iUser->Token().empty();
  for (const std::string& script : bridge_.LoadScripts(chapterData, signedIn)) EvaluateJavaScript(script);
}

Routine StateChapterViewer::JobLoadCheck() {
  // One deadline covers both waits: if the page takes 10 of the 30 seconds to get ready, 20 remain
  // for the probe. Unscaled time keeps the limit independent of the game's time scale.
  const double deadline = platform::Runtime::Instance().time().unscaledTime + kLoadCheckSeconds;
  auto timedOut = [deadline] { return platform::Runtime::Instance().time().unscaledTime >= deadline; };
  auto ready = [this] {
    UI::UI_Page_Chapter_Viewer* page = uiOwn() ? uiPageViewer : nullptr;
    return page && page->IsLoaded() && page->WebViewObject();
  };
  co_await platform::Until([&] { return ready() || timedOut(); });
  if (!ready()) co_return;
  // Cleared so that an answer to an earlier probe does not count. OnLoadChecked sets it again, and
  // after a timeout it stays false.
  isLoaded = false;
  while (!isLoaded && !timedOut()) {
    // The probe is repeated each frame because a page that is still starting up may miss a single
    // call.
    EvaluateJavaScript(ChapterViewerBridge::CheckScript());
    co_await platform::NextFrame();
  }
}

void StateChapterViewer::EvaluateJavaScript(const std::string& script) {
  // Without an owned page the script is dropped, not kept for later.
  if (UI::UI_Page_Chapter_Viewer* page = uiOwn() ? uiPageViewer : nullptr) page->EvaluateJavaScript(script);
}

void StateChapterViewer::FreezeWebView() {
  UI::UI_Page_Chapter_Viewer* page = uiOwn() ? uiPageViewer : nullptr;
  // The check makes repeated calls harmless: a still image that is already in place is not taken
  // again.
  if (page && !page->IsSetWebviewBackBuffer()) page->SetWebviewBackBuffer();
}

void StateChapterViewer::RestoreWebView() {
  if (UI::UI_Page_Chapter_Viewer* page = uiOwn() ? uiPageViewer : nullptr) page->UnsetWebviewBuffer();
}

// ---- reader actions: handed to the reactions and the rating --------------------------------------

void StateChapterViewer::OnClickLike() { reactions_.OnClickLike(); }
void StateChapterViewer::OnClickReport() { reactions_.OnClickReport(); }
void StateChapterViewer::OnClickComment() { reactions_.OnClickComment(); }
void StateChapterViewer::OnClickModify() { reactions_.OnClickModify(); }
void StateChapterViewer::OnClickStar() { rating_.OnClickStar(); }
void StateChapterViewer::ProcessBookmark(const std::vector<std::string>& words) { reactions_.ProcessBookmark(words); }
void StateChapterViewer::OnClickVote(const std::string& vote) { reactions_.OnClickVote(vote); }
void StateChapterViewer::ProcessCharacterVote(const StudioWorldBuildingData& data) {
  reactions_.ProcessCharacterVote(data);
}
void StateChapterViewer::OnClickSurvey(int32_t surveyedCount, int32_t surveyedTotal) {
  reactions_.OnClickSurvey(surveyedCount, surveyedTotal);
}
void StateChapterViewer::ProcessChangeChapter(const std::string& chapter) { reactions_.ProcessChangeChapter(chapter); }

// ---- popups ---------------------------------------------------------------------------------------

void StateChapterViewer::ShowLoginPopup(std::function<void(UI::ePopupResult)> onComplete) {
  // Without a UI no popup opens and onComplete is not called.
  if (!iUI) return;
  iUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Popup_Need_Login_1"), TxtMgr::Get("Alert_Next_Chapter_Login"),
                                 TxtMgr::Get("GoBack"), [onComplete](UI::ePopupResult r) {
                                   if (onComplete) onComplete(r);
                                 });
}

void StateChapterViewer::ShowErrorPopup(const std::string& title) {
  if (!iUI) return;
  iUI->HideLoadingUI();
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iUI->OpenPopupOnlyTitleYesOrNo(title, TxtMgr::Get("Editor_Save_Close"), TxtMgr::Get("Editor_Save_FAQ"),
                                 [weak](UI::ePopupResult r) {
                                   auto self = std::static_pointer_cast<StateChapterViewer>(weak.lock());
                                   if (!self || self->Disposed()) return;
                                   self->RestoreWebView();
                                   // The second button carries the FAQ text, so the popup's No
                                   // answer is the one that opens support. The page is restored
                                   // for either answer.
                                   if (r == UI::ePopupResult::No) self->OpenSupportChannel();
                                 });
}

// ---- lifecycle ------------------------------------------------------------------------------------

void StateChapterViewer::Uninit() { FreezeWebView(); }

void StateChapterViewer::OnChangedState() {
  AbstractGameState::OnChangedState();
  // This is called on later state changes too, and a second routine would count the same time
  // twice.
  if (stayTimeRoutine.IsRunning()) return;
  if (IGame* game = Host()) stayTimeRoutine = game->SurrogateMono().StartRoutine(CheckStayTimeImpl());
}

// elapsedTime measures the current stretch, which OnResume sets back to zero, and maxElapsedTime
// keeps the longest one. Stretches of 4 and 9 seconds give 9, not 13. The loop has no end of its
// own; Dispose stops it.
Routine StateChapterViewer::CheckStayTimeImpl() {
  elapsedTime = 0;
  maxElapsedTime = 0;
  while (true) {
    co_await platform::NextFrame();
    if (isPaused) continue;
    elapsedTime += platform::Runtime::Instance().time().deltaTime;
    maxElapsedTime = std::max(maxElapsedTime, elapsedTime);
  }
}

// The limit itself does not count: 5.0 seconds is not a read, 5.01 is.
bool StateChapterViewer::CountsAsRead(double seconds) { return seconds > kTrackedStaySeconds; }

std::string StateChapterViewer::StayText(double seconds) {
  char text[32];
  // to_chars ignores the locale, so the decimal sign is always a point: 12.346 becomes "12.35". A
  // number too long for the buffer gives "0.00".
  const auto written = std::to_chars(text, text + sizeof(text), seconds, std::chars_format::fixed, 2);
  return written.ec == std::errc() ? std::string(text, written.ptr) : std::string("0.00");
}

void StateChapterViewer::Pause() {
  isPaused = true;
  HideUI();
}

void StateChapterViewer::Resume() {
  // The page is shown again before the stay clock continues.
  ReshowOwnPage();
  isPaused = false;
}

Routine StateChapterViewer::OnResume() {
  if (!uiOwn()) {
    // A second viewer used the page and took it with it: the chapter shown here is asked for anew.
    uiPageViewer = nullptr;
    if (auto param = std::dynamic_pointer_cast<PageViewStateParam>(cachedStateParam)) {
      // The reader may have moved to another chapter since the viewer opened, so the cached
      // parameter gets the current one.
      param->chapterKey = chapterKey;
      param->bookKey = bookKey;
      param->bookName = bookName;
      // Old placement orders are removed first, then the page is asked to go just below the
      // current one without a tween. TakePage drops that order again if it reuses a loaded page.
      param->cmd = (param->cmd & ~(FIRST_SIBLING | LAST_SIBLING | FIND_SIBLING)) | STOP_TWEENING | FIND_SIBLING;
      StateParam = param;
      if (IGame* game = Host()) co_await OnLoad(*game);
    }
  } else {
    ReshowOwnPage();
    co_await platform::NextFrame();
  }
  // Started on its own and not awaited, since it waits for this state to become current and would
  // hold up OnResume until then.
  if (IGame* game = Host()) game->SurrogateMono().StartRoutine(JobResume());
  // A new stretch begins, but maxElapsedTime keeps the longest one so far.
  elapsedTime = 0;
  isPaused = false;
}

Routine StateChapterViewer::JobResume() {
  // Restoring the live web view earlier could cover the screen that is still on top.
  co_await platform::Until([this] { return iGameState && iGameState->CurrentStateId() == EGameState::ChapterViewer; });
  RestoreWebView();
}

void StateChapterViewer::Back() {
  if (!iGameState) return;
  // With no parent the base class handles leaving. Otherwise the pop runs without its own tween
  // and OnEndPopState plays the page's reverse tween.
  if (!Parent) {
    AbstractGameState::Back();
    return;
  }
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(STOP_TWEENING), [weak]() -> Routine {
    if (auto self = std::static_pointer_cast<StateChapterViewer>(weak.lock())) return self->OnEndPopState();
    return Routine();
  });
}

Routine StateChapterViewer::OnEndPopState() {
  // The page may already have passed to another viewer, in which case there is nothing to animate.
  if (UI::Base* page = uiOwn()) co_await page->PlayReverse_TP(false);
}

void StateChapterViewer::Dispose(bool disposing) {
  // Repeated calls do nothing, so the read event is logged at most once per viewer.
  if (disposed) return;
  if (disposing) {
    // The stay routine writes to this object's fields, so it is stopped before anything is torn
    // down. This also fixes the final stay time.
    stayTimeRoutine.Stop();
    stayTimeRoutine = {};
    // The longest single stretch decides, not the total. The event is logged before the base class
    // is disposed because it still reads iUser and iApp.
    if (CountsAsRead(maxElapsedTime))
      FirebaseAgent::Instance().LogEvent("chapter_view",
                                         {{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                          {"book_key", int64_t{bookKey}},
                                          {"chapter_key", int64_t{chapterKey}},
                                          {"elapsed_time", StayText(maxElapsedTime)},
                                          {"fm_from", iApp ? iApp->InflowRoute() : std::string()}});
  }
  AbstractGameState::Dispose(disposing);
  if (disposing) uiPageViewer = nullptr;
  disposed = true;
}

}  // namespace GameState
