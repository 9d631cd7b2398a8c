/*
 * Builds and fills a pay-or-cancel question whose answer goes to the opener through onClose.
 * BuildTemplate creates the objects and stores the child pointers that Awake and SetData later
 * write to, each checked for null first. The popup neither charges anything nor removes itself;
 * both are left to whoever set onClose.
 */
#include "economy/coins/ui_popup_shop_payment.h"

#include <string>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"

namespace UI {

void UI_Popup_Shop_Payment::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Do_Pay"), true);
    // Bound to the popup as owner, so a late tap on the bar cannot reach a destroyed popup.
    // onClose is read at the tap, so it may be assigned after Awake.
    topBar->onClose = platform::BindToOwner<>(Ref(), [this] {
      if (onClose) onClose(false);
    });
  }
  if (textPay) textPay->text = TxtMgr::Get("Do_Pay");
  if (btnPay)
    btnPay->onClick().Subscribe(lifetime(), [this] {
      if (onClose) onClose(true);
    });
}

void UI_Popup_Shop_Payment::SetData(int32_t price, int32_t coin) {
  if (textCoin) textCoin->text = TxtMgr::Get("Coin_Count", coin);
  if (textPrice) textPrice->text = TxtMgr::Get("Balance_PriceAmount", price);
}

std::unique_ptr<platform::GameObject> UI_Popup_Shop_Payment::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* popup = root->AddComponent<UI_Popup_Shop_Payment>();
  GameObject* box = parts::Place("Box", root.get(), {}, {640, 480});
  box->AddComponent<platform::Image>();
  popup->topBar = UI_Contents_TotalDepthMenu::BuildUnder(box, "TopBar");
  popup->textCoin = parts::Label("TextCoin", box, {0, 60});
  popup->textPrice = parts::Label("TextPrice", box, {0, -20});
  popup->btnPay = parts::TextButton("BtnPay", box, {0, -160}, {400, 100}, popup->textPay);
  return root;
}

}  // namespace UI
