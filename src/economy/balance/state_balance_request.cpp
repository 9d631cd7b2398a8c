/*
 * Loads the withdrawal form and decides how the user leaves it. OnLoad refuses anyone who is no
 * writer, binds the page's callbacks, then asks for the balance, the banks and the writer's record
 * one after another before it fills the page and slides it in. A refused balance or bank list ends
 * the load with ErrorWhenLoad set. Back asks for confirmation first, while a completed request
 * leaves directly; both end in Leave.
 */
#include "economy/balance/state_balance_request.h"

#include <memory>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "economy/balance/balance_screen_pop.h"
#include "economy/balance/state_balance.h"
#include "economy/balance/ui_page_balance.h"
#include "economy/balance/ui_page_balance_request.h"
#include "net/request_result.h"
#include "net/service_requests.h"
#include "net/shop_requests.h"
#include "platform/log/debug.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Balance_Request;

namespace {

// The backend's own code for a user who is no writer.
constexpr int kNotWriter = 22;

}  // namespace

UI_Page_Balance_Request* StateBalanceRequest::uiPage() const { return static_cast<UI_Page_Balance_Request*>(uiOwn()); }

Routine StateBalanceRequest::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? iUI->GetUI<UI_Page_Balance_Request>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateBalanceRequest - UI_Page_Balance_Request is missing!");
    co_return;
  }
  // Only a writer has a balance to ask for: anyone else is refused before anything is sent.
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  if (!user || !user->IsWriter()) {
    ErrorWhenLoad = kNotWriter;
    co_return;
  }
  if (auto* bar = page->TopBar()) bar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  page->onRequestComplete = platform::BindToOwner<>(Ref(), [this] { OnRequestComplete(); });
  PlaceBalancePage(*page, StateParam);
  // Moved to the start of the slide before it is shown, so the page does not appear in its final
  // place while the replies are awaited.
  page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  page->Show();
  const auto balance = co_await Ask(&ShopRequests::ReqWriterWithdraw);
  if (!balance.ok()) {
    // A failure that carries code 0 is stored as -1, so ErrorWhenLoad cannot read as no error.
    ErrorWhenLoad = balance.code() != 0 ? balance.code() : -1;
    co_return;
  }
  const auto banks = co_await Ask(&ShopRequests::ReqBankList);
  if (!banks.ok()) {
    ErrorWhenLoad = banks.code() != 0 ? banks.code() : -1;
    co_return;
  }
  // Without the writer's record the account block starts empty.
  const auto writer = co_await AskQuietly(&ServiceRequests::ReqWriterInfo);
  // A failure here does not stop the load, unlike the two requests above.
  if (writer.ok() && iUser) iUser->SetWriterUserInfo(writer->book_writer);
  page->SetData(balance->withdraw, banks->bank_list);
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateBalanceRequest::Pause() {
  if (auto* page = uiPage()) page->Hide();
}

void StateBalanceRequest::Resume() { ReshowOwnPage(); }

Routine StateBalanceRequest::OnResume() {
  co_await platform::NextFrame();
  if (auto* page = uiPage()) page->Show();
}

void StateBalanceRequest::OnClickBack() {
  // A tap that arrives when this state is no longer the current one must not open the popup.
  if (!iUI || !iGameState || !iGameState->IsCurrent(this)) return;
  iUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Cancel"), TxtMgr::Get("Alert_World_Detail_Cancel_Desc"),
                        TxtMgr::Get("popup_yes"), TxtMgr::Get("popup_no"),
                        platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                          if (result == UI::ePopupResult::Yes) Leave();
                        }));
}

void StateBalanceRequest::Leave() { PopBalanceScreen(*this, iGameState); }

void StateBalanceRequest::OnRequestComplete() {
  // The balance screen may not be among the states, hence the null checks. Its refresh is started
  // before this state is popped.
  if (auto* balance = FindState<StateBalance>())
    if (auto* page = balance->uiBalance()) page->Refresh();
  Leave();
}

}  // namespace GameState
