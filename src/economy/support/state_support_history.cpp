/*
 * Runs the support history screen. Loading acquires the page, wires its back button and pull,
 * shows it, and then leaves the requests to a routine that runs on the page while the slide-in
 * plays. Reload and refresh messages start further routines on the same page, and each answer is
 * handed to the page only if it arrived and carries err 0. isReloading_ spans a reload from its
 * message to the end of its routine.
 */
#include "economy/support/state_support_history.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "content/config/user_prefs.h"
#include "economy/support/ui_page_support_history.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_Support_History;

void StateSupportHistory::Init(IGame& game) {
  AbstractGameState::Init(game);
  // The condition is false while uiPopupDetail is set, so with the detail popup open a back press
  // is not taken as this screen's.
  SetBackKeyEvent([this] {
    UI_Page_Support_History* page = uiPage();
    return page && page->gameObject().activeInHierarchy() && !page->uiPopupDetail;
  });
}

void StateSupportHistory::SetOwnUI() { SetUiOwn(uiPage()); }

void StateSupportHistory::OnReceiveMessage(const AbstractStateMessage& message) {
  UI_Page_Support_History* page = uiPage();
  if (!page) return;
  if (const auto* reload = dynamic_cast<const ReloadMessage*>(&message)) {
    // A reload asked for while one is still running is dropped, not queued.
    if (reload->target != eReloadTarget::SupportHistory || isReloading_) return;
    isReloading_ = true;
    page->StartRoutine(JobLoad(true));
    return;
  }
  if (const auto* refresh = dynamic_cast<const RefreshMessage*>(&message))
    if (refresh->target == eRefreshType::SupportHistory) page->StartRoutine(JobRefreshReceived());
}

void StateSupportHistory::Resume() {
  if (UI_Page_Support_History* page = uiPage()) page->Show();
}

platform::Routine StateSupportHistory::OnResume() {
  co_await platform::NextFrame();
  Resume();
}

platform::Routine StateSupportHistory::OnLoad(IGame& game) {
  Set(game);
  co_await page_.Acquire(iUI, ETweenDirection::Right_Left, [this](UI_Page_Support_History& page) {
    if (page.TopBar()) page.TopBar()->onClickBack = BackOf(weak_from_this());
    // A pull is sent through OnReceiveMessage so that it meets the same isReloading_ check as a
    // reload message from elsewhere.
    page.onPull = [this] { OnReceiveMessage(ReloadMessage(eReloadTarget::SupportHistory)); };
  });
  UI_Page_Support_History* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateSupportHistory - UI_Page_Support_History is missing!");
    co_return;
  }
  if (StateParam && StateParam->Has(FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
  // FIRST_SIBLING has to be read before the parameter is dropped here.
  StateParam.reset();
  page->Show();
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  // Without a user object the page is set up as for a non-writer.
  page->Initialize(user && user->IsWriter());
  page->Focuse1stTab();
  // The lists load on the page: the screen is there, and can be left, however long their answers take.
  page->StartRoutine(JobLoad(false));
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

// A refused or failed answer leaves its part as it was, and the load goes on.
platform::Routine StateSupportHistory::JobLoad(bool reload) {
  UI_Page_Support_History* page = uiPage();
  if (!page) co_return;
  HttpConnector& net = HttpConnector::Instance();
  const auto count = co_await net.Await(&HomeRequests::ReqGetReceiveHeartCount);
  if (count.ok() && count.reply->result.err == 0) page->SetReceivedCount(count.reply->heartcnt);
  if (!reload || page->TabIndex() == UI_Page_Support_History::kReceivedTab) {
    const auto received = co_await net.Await(&HomeRequests::ReqGetReciveHeartList, kPage, kPageSize);
    if (received.ok() && received.reply->result.err == 0) page->SetReceivedSupportList(received.reply->heartlist.data);
  }
  // The tab is read again after the awaits above: a reload that began on the received tab and
  // finds the sent tab showing here fetches both lists.
  if (!reload || page->TabIndex() == UI_Page_Support_History::kSentTab) {
    const auto sent = co_await net.Await(&HomeRequests::ReqGetSendHeartList, kPage, kPageSize);
    if (sent.ok() && sent.reply->result.err == 0) page->SetSentSupportList(sent.reply->heartlist.data);
  }
  if (!reload) co_return;
  // Failed requests reach this point too, as they just skip their setter. Were the flag left set,
  // later pulls would be ignored.
  isReloading_ = false;
  page->CompleteReload();
}

platform::Routine StateSupportHistory::JobRefreshReceived() {
  UI_Page_Support_History* page = uiPage();
  if (!page) co_return;
  HttpConnector& net = HttpConnector::Instance();
  // Both the count and the received list are asked for whichever tab is showing.
  const auto count = co_await net.Await(&HomeRequests::ReqGetReceiveHeartCount);
  if (count.ok() && count.reply->result.err == 0) page->SetReceivedCount(count.reply->heartcnt);
  const auto received = co_await net.Await(&HomeRequests::ReqGetReciveHeartList, kPage, kPageSize);
  if (received.ok() && received.reply->result.err == 0) page->SetReceivedSupportList(received.reply->heartlist.data);
}

}  // namespace GameState
