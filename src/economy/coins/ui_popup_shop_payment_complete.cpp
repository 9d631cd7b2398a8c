/*
 * Shows the outcome of a coin charge and writes the new balance into the user on the way.
 * BuildTemplate creates the rows and stores their text pointers, Awake fills the fixed titles, and
 * SetData fills the amounts. InitAfterCreation must run before SetData, because it supplies the
 * user whose old balance is compared and then replaced.
 */
#include "economy/coins/ui_popup_shop_payment_complete.h"

#include <string>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"

namespace UI {

namespace {

constexpr float kRowGap = 90;
constexpr float kLabelX = -160;
constexpr float kValueX = 160;

std::string Grouped(int64_t n) { return platform::text::Format("{0:N0}", n); }

}  // namespace

void UI_Popup_Shop_Payment_Complete::Awake() {
  Base::Awake();
  if (topBar) topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Popup_Shop_Payment_Complete_Title"), false);
  if (textChargedTitle) textChargedTitle->text = TxtMgr::Get("Charged_Coin");
  if (textPriceTitle) textPriceTitle->text = TxtMgr::Get("Purchased_Price");
  if (textPrevTitle) textPrevTitle->text = TxtMgr::Get("Prev_Coin");
  if (textResultTitle) textResultTitle->text = TxtMgr::Get("Result_Coin");
  if (textConfirm) textConfirm->text = TxtMgr::Get("Popup_confirm");
  if (btnConfirm)
    btnConfirm->onClick().Subscribe(lifetime(), [this] {
      if (onClose) onClose();
    });
}

void UI_Popup_Shop_Payment_Complete::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser_ = ui ? ui->GetWorld<IWorldUser>() : nullptr;
}

// The coins charged are not passed in but derived from the balance still held by the user. With 40
// coins before and a count of 140, the rows read 100 charged, 40 before and 140 after. Without a
// user the old balance is taken as 0, so the whole count appears as charged.
void UI_Popup_Shop_Payment_Complete::SetData(int32_t count, int32_t price) {
  const int32_t before = iUser_ ? iUser_->Coin() : 0;
  // Must come before SetCoin, or the old balance is lost; a second call with the same count would
  // show 0 charged. Widening count first keeps the subtraction from overflowing 32 bits.
  if (textCharged) textCharged->text = TxtMgr::Get("Count_Normal", int64_t{count} - before);
  if (textPrice) textPrice->text = TxtMgr::Get("Balance_PriceAmount", price);
  if (textPrev) textPrev->text = Grouped(before);
  if (iUser_) iUser_->SetCoin(count);
  if (textResult) textResult->text = Grouped(iUser_ ? iUser_->Coin() : count);
}

std::unique_ptr<platform::GameObject> UI_Popup_Shop_Payment_Complete::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* popup = root->AddComponent<UI_Popup_Shop_Payment_Complete>();
  GameObject* box = parts::Place("Box", root.get(), {}, {640, 640});
  box->AddComponent<platform::Image>();
  popup->topBar = UI_Contents_TotalDepthMenu::BuildUnder(box, "TopBar");
  // The pointers are taken by reference, so each call fills two of the popup's own fields.
  auto row = [&](const char* name, float y, platform::Text*& title, platform::Text*& value) {
    GameObject* line = parts::Place(name, box, {0, y}, {600, 80});
    title = parts::Label("TextTitle", line, {kLabelX, 0});
    value = parts::Label("TextValue", line, {kValueX, 0});
  };
  // Half steps of the 90 gap centre the four rows on the box: y is 135, 45, -45 and -135.
  row("Charged", 1.5f * kRowGap, popup->textChargedTitle, popup->textCharged);
  row("Price", 0.5f * kRowGap, popup->textPriceTitle, popup->textPrice);
  row("Prev", -0.5f * kRowGap, popup->textPrevTitle, popup->textPrev);
  row("Result", -1.5f * kRowGap, popup->textResultTitle, popup->textResult);
  popup->btnConfirm = parts::TextButton("BtnConfirm", box, {0, -250}, {400, 100}, popup->textConfirm);
  return root;
}

}  // namespace UI
