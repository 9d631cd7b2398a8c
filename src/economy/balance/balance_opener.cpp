/*
 * Sorts a tap by checking the token first, then the writer flag, and takes the latch only after
 * both, so the two early exits never hold it. For a writer it sends the withdraw request and packs
 * the reply into a BalanceStateParam, which StateBalance unpacks in its OnLoad. The success and
 * error callbacks each carry a copy of the same hold, since either one may be the end of the
 * request.
 */
#include "economy/balance/balance_opener.h"

#include <memory>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "economy/balance/balance_state_param.h"
#include "economy/balance/state_balance.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"

namespace GameState {

void BalanceOpener::Open(IWorldRouting& world) {
  IGame& game = world.RoutingGame();
  IWorldUser* user = game.GetWorld<IWorldUser>();
  if (!user || !user->HasToken()) {
    PushOverCurrent<StateLogin>(game, std::make_shared<LoadStateParam>());
    return;
  }
  const UserPrefs* prefs = user->User();
  if (!prefs || !prefs->IsWriter()) {
    IWorldFunction* function = game.GetWorld<IWorldFunction>();
    if (auto* ui = dynamic_cast<IGameUI*>(&game))
      ui->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Alert_Balance_NoWriter"), TxtMgr::Get("Popup_Select_Register_Writer"),
                                    TxtMgr::Get("Popup_Select_Later"), [function](UI::ePopupResult result) {
                                      // The function pointer is tested only on Yes, so without an
                                      // IWorldFunction the question still appears and Yes does
                                      // nothing.
                                      if (result == UI::ePopupResult::Yes && function) function->GoToWriterRegister();
                                    });
    return;
  }
  UI::TapLatch::Hold hold = latch_.TryHold();
  if (!hold) return;
  const platform::OwnerRef owner = world.RoutingOwner();
  platform::AmbientOwner::Scope scope(owner);
  ShopRequests::ReqWriterWithdraw(
      platform::BindToOwner<const WriterWithdraw_Ack&>(owner,
                                                       [&game, hold](const WriterWithdraw_Ack& ack) {
                                                         // Released before the error check, so a refused
                                                         // reply frees the button too. With err 0, withdraw
                                                         // 5000 and allow 1, the screen opens with 5000 and
                                                         // 1.
                                                         hold.Release();
                                                         if (ack.result.err != 0) return;
                                                         auto param = std::make_shared<BalanceStateParam>();
                                                         param->withDraw = ack.withdraw;
                                                         param->allow = ack.allow;
                                                         PushOverCurrent<StateBalance>(game, param);
                                                       }),
      [hold](const Http_Ack_Error&) { hold.Release(); });
}

}  // namespace GameState
