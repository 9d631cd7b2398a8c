/*
 * Extends the plain row with markers for a saved or an empty account and an edit button. SetType
 * runs the base set-up first and then adds its own state and binding. An edit tap asks for the
 * bank list, the answer opens the registration popup, and the popup's callback refreshes the
 * writer info screen that was current at the tap.
 */
#include "account/ui_contents_unit_setting_element_bank_acc.h"

#include <memory>

#include "account/state_setting_writer_info.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "kit/bank/ui_popup_set_bank_account_info.h"
#include "net/messages/service_messages.h"
#include "net/messages/writer_income_messages.h"
#include "net/shop_requests.h"
#include "platform/scene/game_object.h"

namespace UI {

void UI_ContentsUnit_SettingElement_BankAcc::SetType(IGameUI* ui) {
  UI_ContentsUnit_SettingElement::SetType(ui);
  if (textDescSub[0]) textDescSub[0]->secret = true;
  IWorldUser* user = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  // Created at the first set-up and reused later, so repeated set-ups do not pile up children.
  if (!objAccount) objAccount = platform::GameObject::Create("ObjAccount", &gameObject());
  if (!objEmptyAccount) objEmptyAccount = platform::GameObject::Create("ObjEmptyAccount", &gameObject());
  const WriterInfoStructure* writer = user ? user->WriterUserInfo() : nullptr;
  const bool saved = writer && !writer->bank_nm.empty();
  objAccount->SetActive(saved);
  objEmptyAccount->SetActive(!saved);
  if (!btnEdit) return;
  // The base set-up has hidden the button and ended the old bindings, so both are renewed here,
  // after that call.
  btnEdit->gameObject().SetActive(true);
  btnEdit->onClick().Subscribe(Bindings(), [this, ui, user] { OnEditBankAcc(ui, user); });
}

void UI_ContentsUnit_SettingElement_BankAcc::OnEditBankAcc(IGameUI* ui, IWorldUser* user) {
  // One bank list at a time: a second tap while it is asked opens nothing more.
  TapLatch::Hold hold = editLatch_.TryHold();
  if (!ui || !hold) return;
  auto* states = dynamic_cast<IGameState*>(ui);
  // Held weakly so that the open popup does not keep the screen alive. Once the screen is gone, or
  // if it is of another type, the cast gives null and nothing is refreshed.
  std::weak_ptr<GameState::AbstractGameState> screen;
  if (auto* current = states ? states->CurrentState() : nullptr) screen = current->weak_from_this();
  ShopRequests::ReqBankList(
      platform::BindToOwner<const BankList_Ack&>(
          Ref(),
          [ui, user, screen, hold](const BankList_Ack& ack) {
            // Released before the error check, so that a refused answer also lets the next tap
            // through.
            hold.Release();
            if (ack.result.err != 0) return;
            auto* popup = ui->ShowUI<UI_Popup_Set_BankAccountInfo>();
            if (!popup) return;
            popup->InitPopup(ui, user, ack.bank_list, TxtMgr::Get("Title_Top_BankAcc_Register"),
                             TxtMgr::Get("Title_BankAcc_Register"), false, [screen] {
                               if (auto* info = dynamic_cast<GameState::StateSettingWriterInfo*>(screen.lock().get()))
                                 info->Refresh();
                             });
          }),
      [hold](const Http_Ack_Error&) { hold.Release(); });
}

}  // namespace UI
