/*
 * Takes the payment page from loading to leaving. OnLoad fetches the page, hands it the package
 * and slides it in; Init then binds the page's own way out, so it needs the page OnLoad stored and
 * binds nothing when that is missing. The top bar and the back key slide the page out unless the
 * cover is up, while the page's callback pops the state directly.
 */
#include "economy/coins/state_payment_select.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "economy/coins/ui_page_payment_select.h"
#include "platform/log/debug.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Payment_Select;

UI_Page_Payment_Select* StatePaymentSelect::uiPayment() const { return static_cast<UI_Page_Payment_Select*>(uiOwn()); }

Routine StatePaymentSelect::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? co_await iUI->GetUIAsyc<UI_Page_Payment_Select>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StatePaymentSelect - UI_Page_Payment_Select is missing!");
    co_return;
  }
  if (auto param = std::dynamic_pointer_cast<PaymentSelectStateParam>(StateParam))
    page->SetPaymentData(param->key, param->count, param->price, param->itemID, param->isMoveURL, param->onPuchase);
  StateParam.reset();
  if (page->uiTopBar) page->uiTopBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StatePaymentSelect::Init(IGame& game) {
  AbstractGameState::Init(game);
  if (UI_Page_Payment_Select* page = uiPayment())
    page->onBackState = platform::BindToOwner<>(Ref(), [this] {
      // The page may call this late; the check keeps it from popping another state that has come
      // on top.
      if (iGameState && iGameState->IsCurrent(this)) iGameState->PopState(false);
    });
}

void StatePaymentSelect::Resume() { ReshowOwnPage(); }

void StatePaymentSelect::Back() { OnClickBack(); }

void StatePaymentSelect::OnClickBack() {
  // A store purchase under way holds the cover; its answer decides what happens.
  if (iUI && iUI->IsLoadingBlockingTouch()) return;
  PopSlidingOut();
}

}  // namespace GameState
