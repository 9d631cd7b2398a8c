/*
 * Runs the balance screen: OnLoad takes the two numbers from the param, wires the page's buttons
 * to the handlers here and plays the entry tween. The handlers push a further screen over this
 * one, but income first waits for a server reply, and a request by a user whose di is empty goes
 * through a popup, PassAuth and a reward claim instead. Income and verification use separate
 * latches, so a pending income query does not block the request button.
 */
#include "economy/balance/state_balance.h"

#include <memory>
#include <utility>

#include "app/host/i_world.h"
#include "content/config/contents_config.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "economy/balance/balance_screen_pop.h"
#include "economy/balance/state_balance_income_list.h"
#include "economy/balance/state_balance_outcome_list.h"
#include "economy/balance/state_balance_request.h"
#include "economy/balance/ui_page_balance.h"
#include "net/account_requests.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "platform/log/debug.h"
#include "services/sign_in/pass_auth.h"
#include "services/world/screen_routes.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Balance;

UI_Page_Balance* StateBalance::uiBalance() const { return static_cast<UI_Page_Balance*>(uiOwn()); }

Routine StateBalance::OnLoad(IGame& game) {
  Set(game);
  host_ = &game;
  auto* page = iUI ? iUI->GetUI<UI_Page_Balance>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateBalance - UI_Page_Balance is missing!");
    co_return;
  }
  // With a param of another type the cast gives null and both fields keep their values, 0 on a new
  // state; the page still opens.
  if (auto param = std::dynamic_pointer_cast<BalanceStateParam>(StateParam)) {
    withDraw_ = param->withDraw;
    allow_ = param->allow;
    SetCachedStateParam(StateParam);
  }
  PlaceBalancePage(*page, StateParam);
  const ContentsConfig* contents = iApp ? iApp->GetContentsConfig() : nullptr;
  // The handlers capture a bare this, so each is bound to Ref(). They are set before Show, so the
  // page is not shown with unwired buttons.
  page->onClickRequest = platform::BindToOwner<>(Ref(), [this] { OnClickRequest(); });
  page->onClickIncome = platform::BindToOwner<>(Ref(), [this] { OnClickIncome(); });
  page->onClickOutcome = platform::BindToOwner<>(Ref(), [this] { OnClickOutcome(); });
  page->InitPage(withDraw_, allow_, contents && contents->config.isCheckBeforeWithdraw,
                 platform::BindToOwner<>(Ref(), [this] { Back(); }));
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateBalance::Resume() { ReshowOwnPage(); }

void StateBalance::Back() { PopBalanceScreen(*this, iGameState); }

void StateBalance::OnClickRequest() {
  // Drops a tap that lands during a screen change or under another state; otherwise two quick taps
  // could push the form twice.
  if (!host_ || !iGameState || !iGameState->IsCurrent(this) || iGameState->IsChanging()) return;
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  if (user && !user->di.empty()) {
    PushOverCurrent<StateBalanceRequest>(*host_, std::make_shared<LoadStateParam>());
    return;
  }
  // The question, the verification and its reward run one at a time: a second tap meanwhile is ignored.
  if (!iUI || verifyLatch_.IsHeld()) return;
  // IsHeld was tested just above, so this hold is not checked again. It covers the question and is
  // released on either answer; the reward claim takes its own.
  UI::TapLatch::Hold hold = verifyLatch_.TryHold();
  iUI->OpenPopupYesOrNo(TxtMgr::Get("Noti_Outcome_Fail"), TxtMgr::Get("Noti_Outcome_Already"), TxtMgr::Get("Auth"),
                        TxtMgr::Get("Popup_cancel"),
                        platform::BindToOwner<UI::ePopupResult>(Ref(), [this, hold](UI::ePopupResult result) {
                          hold.Release();
                          if (result != UI::ePopupResult::Yes) return;
                          PassAuth::TryAuthentication(
                              iUI, PassAuth::AuthType::User,
                              platform::BindToOwner<const std::string&>(
                                  Ref(), [this](const std::string& outcome) { OnPassAuthComplete(outcome); }),
                              false);
                        }));
}

void StateBalance::OnPassAuthComplete(const std::string& result) {
  // Closed before the result is looked at, so an unsuccessful verification does not leave the web
  // popup open.
  if (iUI) iUI->DestroyUIByTypeName("UI_Popup_Webview");
  // The form is not opened by itself: the user taps the request button again.
  if (result != PassAuth::kSuccess) return;
  UI::TapLatch::Hold hold = verifyLatch_.TryHold();
  if (!hold) return;
  PassAuth::ClaimReward(Ref(), iUI, iUser, [hold] { hold.Release(); });
}

void StateBalance::OnClickIncome() {
  if (!host_) return;
  // A second tap while the month's total is asked asks nothing.
  if (auto open = incomeLatch_.Guard(OpenIncomeList())) host_->SurrogateMono().StartRoutine(std::move(*open));
}

Routine StateBalance::OpenIncomeList() {
  // Taken before the await because this state may be gone when the reply arrives. Alive() has to
  // stay first in the test that follows, ahead of host_, which is a member of this object.
  const platform::OwnerRef self = Ref();
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqMonthlyIncome, 1);
  if (!self.Alive() || !host_ || !answer.ok()) co_return;
  // A month without income answers 1 and still opens the history.
  if (answer.reply->result.err != 0 && answer.reply->result.err != 1) co_return;
  // Checked again after the wait: the user may have left or opened another screen meanwhile, and
  // the history would land on top of it.
  if (!iGameState || !iGameState->IsCurrent(this)) co_return;
  PushOverCurrent<StateBalanceIncomeList>(*host_, std::make_shared<LoadStateParam>());
}

void StateBalance::OnClickOutcome() {
  if (!host_ || !iGameState || !iGameState->IsCurrent(this) || iGameState->IsChanging()) return;
  PushOverCurrent<StateBalanceOutcomeList>(*host_, std::make_shared<LoadStateParam>());
}

}  // namespace GameState
