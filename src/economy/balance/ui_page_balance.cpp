/*
 * Shows the balance and either the withdrawal button or the reason why it is missing. InitPage
 * stores the configuration switch and passes the opening values to SetBalanceData, which lets
 * Decide choose what is visible. Refresh asks the backend for new values and sends them down the
 * same path, so both cases follow the same rules. Clicks are handed on to callbacks that the owner
 * of the page sets.
 */
#include "economy/balance/ui_page_balance.h"

#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/writer_income_messages.h"
#include "net/shop_requests.h"
#include "platform/runtime/runtime.h"

namespace UI {

namespace {

constexpr platform::Vector2 kButtonSize{600, 100};

}  // namespace

// The checks run in order and the first that fails names the reason. With the check on and allow
// 1, an amount of 14999 gives Reject_2 on any day, while 15000 gives the button on day 5 and
// Reject_3 on day 6. Exactly one of the two flags is true in each result.
UI_Page_Balance::BalanceView UI_Page_Balance::Decide(bool isCheckBeforeWithdraw, int32_t amount, int32_t allow,
                                                     int dayOfMonth) {
  // With the switch off, the amount, the allow value and the day are all ignored.
  if (!isCheckBeforeWithdraw) return {true, false, "Req_Withdraw_Apply"};
  if (allow != 1) return {false, true, "Req_Withdraw_Reject_1"};
  if (amount < kMinimumWithdraw) return {false, true, "Req_Withdraw_Reject_2"};
  if (dayOfMonth >= 1 && dayOfMonth <= kLastRequestDay) return {true, false, "Req_Withdraw_Apply"};
  return {false, true, "Req_Withdraw_Reject_3"};
}

void UI_Page_Balance::Awake() {
  Base::Awake();
  if (textTotalTitle) textTotalTitle->text = TxtMgr::Get("Total_Balance");
  if (textGuide) textGuide->text = TxtMgr::Get("Balance_Guide");
  if (textIncome) textIncome->text = TxtMgr::Get("Btn_Income_List");
  if (textOutcome) textOutcome->text = TxtMgr::Get("Btn_Outcome_List");
  if (textRequest) textRequest->text = TxtMgr::Get("Btn_Req_Withdraw");
  // Takes a pointer to the member instead of a copy of the function, so the callback is looked up
  // at the click. One assigned after Awake therefore still works, and an empty one is skipped.
  const auto forward = [this](std::function<void()> UI_Page_Balance::*action) {
    return [this, action] {
      if (this->*action) (this->*action)();
    };
  };
  if (btnRequest) btnRequest->onClick().Subscribe(lifetime(), forward(&UI_Page_Balance::onClickRequest));
  if (btnIncome) btnIncome->onClick().Subscribe(lifetime(), forward(&UI_Page_Balance::onClickIncome));
  if (btnOutcome) btnOutcome->onClick().Subscribe(lifetime(), forward(&UI_Page_Balance::onClickOutcome));
}

void UI_Page_Balance::InitPage(int32_t amount, int32_t allow, bool isCheckBeforeWithdraw,
                               std::function<void()> onClickBack) {
  // Must be stored before SetBalanceData below, which reads it for Decide; Refresh relies on the
  // same stored value later.
  isCheckBeforeWithdraw_ = isCheckBeforeWithdraw;
  if (uiTopBar) {
    uiTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    uiTopBar->SetTitle(TxtMgr::Get("Balance_History"));
    uiTopBar->onClickBack = std::move(onClickBack);
  }
  SetBalanceData(amount, allow);
}

void UI_Page_Balance::SetBalanceData(int32_t amount, int32_t allow) {
  if (textBalance) textBalance->text = TxtMgr::Get("Balance_PriceAmount", amount);
  // The day comes from the local clock at the time of the call, so the outcome can change between
  // two calls with the same amount.
  const BalanceView view = Decide(isCheckBeforeWithdraw_, amount, allow, platform::Runtime::Instance().LocalNow().day);
  if (btnRequest) btnRequest->gameObject().SetActive(view.showRequest);
  if (objNotice) objNotice->SetActive(view.showNotice);
  if (textNotice) {
    // The Reject_2 text alone takes the minimum as an argument. The text is also written when the
    // notice is hidden; the apply key then goes into a label nobody sees.
    textNotice->text = view.noticeKey == "Req_Withdraw_Reject_2" ? TxtMgr::Get(view.noticeKey, kMinimumWithdraw)
                                                                 : TxtMgr::Get(view.noticeKey);
  }
}

void UI_Page_Balance::Refresh() {
  // Asked on the page's behalf: the request screen that asks for it is gone before the answer comes.
  platform::AmbientOwner::Scope asPage(Ref());
  ShopRequests::ReqWriterWithdraw(
      platform::BindToOwner<const WriterWithdraw_Ack&>(Ref(), [this](const WriterWithdraw_Ack& ack) {
        // A reply with an error leaves the balance and button as they are. The answer carries no
        // configuration switch, so the one from InitPage stays in force.
        if (ack.result.err == 0) SetBalanceData(ack.withdraw, ack.allow);
      }));
}

std::unique_ptr<platform::GameObject> UI_Page_Balance::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Balance>();
  page->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  GameObject* content = parts::Place("Content", root.get(), {0, -200}, {680, 900});
  page->textTotalTitle = parts::Label("TextTotalTitle", content, {0, 380});
  page->textBalance = parts::Label("TextBalance", content, {0, 300});
  page->objNotice = parts::Place("ObjNotice", content, {0, 180}, {640, 100});
  page->textNotice = parts::Label("TextNotice", page->objNotice);
  // Starts hidden so that no empty notice shows before SetBalanceData has decided.
  page->objNotice->SetActive(false);
  // TextButton also receives the label pointer, which Awake later uses to set the button's text.
  page->btnRequest = parts::TextButton("BtnRequest", content, {0, 60}, kButtonSize, page->textRequest);
  page->btnIncome = parts::TextButton("BtnIncome", content, {0, -80}, kButtonSize, page->textIncome);
  page->btnOutcome = parts::TextButton("BtnOutcome", content, {0, -200}, kButtonSize, page->textOutcome);
  page->textGuide = parts::Label("TextGuide", content, {0, -340});
  return root;
}

}  // namespace UI
