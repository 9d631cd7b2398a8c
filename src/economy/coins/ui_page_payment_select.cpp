/*
 * Drives a coin purchase from the chosen payment way to the closing of the screen. SetPaymentData
 * must come first, since both routes, the store setup and the log events read the package it
 * stores. The toggles set paymentType, and the pay button branches on it. The web route runs as a
 * chain of coroutines: order request, web view, the page's report, then confirmation or failure at
 * the backend. It can outlive the page, so it checks that the page is still there after its waits
 * before touching members. Both routes end in the same two callbacks, onBackState and then
 * onPuchase.
 */
#include "economy/coins/ui_page_payment_select.h"

#include <optional>

#include "account/state_setting_web_view.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/assets/asset_info.h"
#include "content/config/client_settings.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/coin_store.h"
#include "economy/coins/ui_popup_shop_payment_complete.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/pelko_network.h"
#include "net/shop_requests.h"
#include "platform/device/attribution.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/webview/setting_webview_state_param.h"
#include "services/webview/ui_popup_webview.h"

namespace UI {

namespace {

constexpr int32_t kPrivacyTerms = 2;
// `minor` of a verified adult.
constexpr int32_t kAdult = 2;
constexpr int32_t kParentMailForCharge = 1;

}  // namespace

std::string UI_Page_Payment_Select::PaymentPageUrl(const std::string& order) {
  return PelkoNetwork::Transaction::SERVER_ADDRESS + "/toss?orderId=" + order + "&device=2";
}

void UI_Page_Payment_Select::Awake() {
  Base::Awake();
  if (uiTopBar) {
    uiTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    uiTopBar->SetTitle(TxtMgr::Get("Do_Pay"));
    uiTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (textPriceTitle) textPriceTitle->text = TxtMgr::Get("Pay_Price_Title");
  if (textWayTitle) textWayTitle->text = TxtMgr::Get("Pay_Way");
  if (textInApp) textInApp->text = TxtMgr::Get("InAppPurchase");
  if (textInAppDesc) textInAppDesc->text = TxtMgr::Get("InAppPurchase");
  if (textGuide) textGuide->text = TxtMgr::Get("Pay_Guide");
  if (textPrivacy) textPrivacy->text = TxtMgr::Get("Signup_Toggle_SeeMore");
  if (textPay) textPay->text = TxtMgr::Get("Do_Pay");
  if (btnPay) btnPay->onClick().Subscribe(lifetime(), [this] { OnClickPayButton(); });
  if (btnPrivacy) btnPrivacy->onClick().Subscribe(lifetime(), [this] { OnClickPrivacy(); });
  if (togInApp) togInApp->onValueChanged().Subscribe(lifetime(), [this](const bool& on) { OnChangeValueInApp(on); });
  // With the web way off, its toggle is hidden and the in-app one is switched on in code. That has
  // to come after the subscription above, because the handler is what sets paymentType; left at
  // None, the pay button would start no payment.
  if (AssetInfo::Instance().IsTossUsing()) {
    if (togToss) togToss->onValueChanged().Subscribe(lifetime(), [this](const bool& on) { OnChangeValueToss(on); });
  } else {
    if (togToss) togToss->gameObject().SetActive(false);
    if (togInApp) togInApp->SetIsOn(true);
  }
}

void UI_Page_Payment_Select::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser_ = ui ? ui->GetWorld<IWorldUser>() : nullptr;
}

// Stores the package and shows it. The screen callback is kept until a purchase completes, and the
// store is set up here, ahead of any press of the pay button.
void UI_Page_Payment_Select::SetPaymentData(int32_t k, int32_t count, int32_t price, const std::string& itemID,
                                            bool moveURL, std::function<void()> purchased) {
  key = k;
  cntCoin = count;
  coinPrice = price;
  itemID_ = itemID;
  isMoveURL = moveURL;
  onPuchase = std::move(purchased);
  if (textPackage) textPackage->text = TxtMgr::Get("Coin_Count", count);
  if (textPrice) textPrice->text = TxtMgr::Get("Balance_PriceAmount", price);
  InitializePurchasing(k, itemID);
}

void UI_Page_Payment_Select::InitializePurchasing(int32_t k, const std::string& itemID) {
  // The product id is worked out even without iGame, so ProductId() has its value although the
  // store is not set up.
  productid = CoinStore::ProductIdOf(itemID, k);
  if (iGame) CoinStore::Instance().SetUp(*iGame, productid);
}

void UI_Page_Payment_Select::InAppPayment() {
  // The route outlives the page: the store's answer is reported even when the page has gone by then. What the
  // completion popup's confirm does to the screens happens only while the page is there.
  CoinStore::Instance().Pay(key, cntCoin, coinPrice, platform::BindToOwner<>(Ref(), [this] {
                              // Both callbacks are copied to locals first. back() pops the screen
                              // and may take the page with it, so reading onPuchase from the
                              // member afterwards could touch a destroyed object.
                              std::function<void()> purchased = onPuchase;
                              std::function<void()> back = onBackState;
                              if (back) back();
                              if (purchased) purchased();
                            }));
}

// Switching from one way to the other also reports "off" for the one left. Ignoring that makes the
// order of the two reports irrelevant: the toggle that goes on decides. After the first choice the
// group no longer allows both to be off, so paymentType cannot go stale.
void UI_Page_Payment_Select::OnChangeValueToss(bool isOn) {
  if (!isOn) return;
  paymentType = PaymentType::Toss;
  if (toggleGroup) toggleGroup->allowSwitchOff = false;
}

void UI_Page_Payment_Select::OnChangeValueInApp(bool isOn) {
  if (!isOn) return;
  paymentType = PaymentType::InApp;
  if (toggleGroup) toggleGroup->allowSwitchOff = false;
}

// Without iGameUI there is no cover to ask about, and the press goes through.
bool UI_Page_Payment_Select::CoverIsUp() const { return iGameUI && iGameUI->IsLoadingBlockingTouch(); }

void UI_Page_Payment_Select::OnClickPayButton() {
  if (CoverIsUp()) return;
  // Logged before the route is chosen, so a press with no way selected, or while a web order is
  // still running, counts as a click too.
  LogCoinEvent("shop_coin_click", false);
  switch (paymentType) {
    case PaymentType::Toss:
      // A press while this route's order is out, or its page open, starts nothing.
      // On the host's runner: closing the web view re-parks the page surfaces, and the route must outlive that.
      if (auto route = payLatch_.Guard(TossPayment()); route && iGame)
        iGame->SurrogateMono().StartRoutine(std::move(*route));
      break;
    case PaymentType::InApp:
      InAppPayment();
      break;
    case PaymentType::None:
      break;
  }
}

// Adds the user and the package last given to SetPaymentData to the event, so it has to be called
// after that.
void UI_Page_Payment_Select::LogCoinEvent(const std::string& name, bool attributed) {
  CoinStore::LogCoinEvent(name, attributed, iUser_, GetIGame<IGameApplication>(), cntCoin, coinPrice);
}

// Gets an order id for the package, opens its page in the web popup and waits for a report or for
// the popup to go. A report is then passed to ProcessTossOrder, which settles the order.
platform::Routine UI_Page_Payment_Select::TossPayment() {
  platform::ObjectRef self(&gameObject());
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqOrderID, key);
  // The coroutine runs on the host's runner and is not stopped with the page. Each later step that
  // uses members relies on such a check after the wait before it.
  if (!self) co_return;
  if (!answer.ok()) {
    // Clearing the id keeps OrderId() from handing out an earlier order after a failed request.
    orderId.clear();
    if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Invalid_Order"));
    co_return;
  }
  if (answer.reply->result.err != 0) co_return;
  orderId = answer.reply->orderId;
  auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Webview>() : nullptr;
  if (!popup) co_return;
  platform::ObjectRef popupObject(&popup->gameObject());
  // The slot is shared because the web view holds the callback and may call it after this
  // coroutine has ended; a reference to a local would then dangle. The inner optional tells "no
  // report yet" from a report with empty text.
  auto result = std::make_shared<std::optional<std::string>>();
  UI_Webview::Actions actions{[result](const std::string& text) {
    // The first report wins. If the page sends "Success" and then another text, the second is
    // dropped.
    if (!*result) *result = text;
  }};
  if (isMoveURL)
    popup->MoveURL(EWebCommand::TossPurchase, PaymentPageUrl(orderId), {}, actions);
  else
    popup->LoadURL(EWebCommand::TossPurchase, PaymentPageUrl(orderId), {}, actions);
  // A popup that goes without a word from its page ends the route too.
  // A named wait: a temporary with captures inside co_await is destroyed twice by this compiler.
  platform::Until reported([result, popupObject] { return result->has_value() || !popupObject; });
  co_await reported;
  if (!*result || !self) co_return;
  // The page's report comes from inside the web view's own frame; it is closed on the next one.
  co_await platform::NextFrame();
  if (!self) co_return;
  // Both strings go by value, so they live in the called coroutine's own frame. A reference to the
  // orderId member would dangle if the page went during one of its requests.
  co_await ProcessTossOrder(**result, orderId);
}

void UI_Page_Payment_Select::CloseWebView() {
  auto* popup = iGameUI ? iGameUI->GetUILoaded<UI_Popup_Webview>() : nullptr;
  // The back key closes the popup itself.
  if (!popup || popup->Disposed()) return;
  // The web view inside is closed before its popup is disposed, through the world's web view
  // service when there is one and directly otherwise.
  if (popup->wc) {
    if (auto* webViews = iGameUI->GetWorld<IWorldWebView>())
      webViews->CloseWebView(popup->wc);
    else
      popup->wc->CloseWebView();
  }
  popup->Dispose(true);
}

// Settles an order whose page has reported. The web popup goes first, so that the result popups do
// not open beneath it.
platform::Routine UI_Page_Payment_Select::ProcessTossOrder(std::string webViewResult, std::string order) {
  platform::ObjectRef self(&gameObject());
  CloseWebView();
  // The match is exact: any other text, an empty one or "success" included, gives the order up at
  // the backend. The cancel notice appears when the backend has accepted that and the page is
  // still there.
  if (webViewResult != "Success") {
    const auto failed = co_await HttpConnector::Instance().Await(&ShopRequests::ReqPurchaseFail, order);
    if (self && failed.ok() && failed.reply->result.err == 0 && iGameUI)
      iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Cancel_Order"));
    co_return;
  }
  const auto paid = co_await HttpConnector::Instance().Await(&ShopRequests::ReqPurchase, order);
  if (!self) co_return;
  // The page took the payment: a purchase the backend did not confirm is the user's to take up with us.
  if (!paid.ok() || paid.reply->result.err != 0) {
    OpenErrorPopup();
    co_return;
  }
  // The mail goes out for a user who is not a verified adult and whose parental consent is
  // recorded: minor 1 with parental_chk 1 sends it, minor 2 does not. Nothing waits for the answer
  // and both callbacks are empty, so a failed mail does not hold up the completion below.
  if (const UserPrefs* user = iUser_ ? iUser_->User() : nullptr;
      user && user->minor != kAdult && user->parental_chk == 1)
    ShopRequests::ReqSendParentEmail(
        kParentMailForCharge, paid.reply->coin_charge_key, [](const Default_Ack&) {}, [](const Http_Ack_Error&) {});
  // Logged after the backend has confirmed the order, so cancelled and unconfirmed payments are
  // not counted as bought.
  LogCoinEvent("shop_coin_buy", true);
  ShowComplete(paid.reply->coin, paid.reply->coin_charge_price);
}

void UI_Page_Payment_Select::ShowComplete(int32_t coin, int32_t price) {
  auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Shop_Payment_Complete>() : nullptr;
  // With no popup there is no confirm to wait for: the balance is set here and the screen stays
  // open.
  if (!popup) {
    // The balance is the backend's either way.
    if (iUser_) iUser_->SetCoin(coin);
    return;
  }
  popup->SetData(coin, price);
  popup->onClose = platform::BindToOwner<>(Ref(), [this] {
    if (iGameUI) iGameUI->DestroyUI<UI_Popup_Shop_Payment_Complete>();
    // The screen goes at once; what it was handed runs after, so the coin shop closes over what asked for coins.
    std::function<void()> purchased = onPuchase;
    // Copied for the same reason as in InAppPayment: the page may be gone once back() returns.
    std::function<void()> back = onBackState;
    if (back) back();
    if (purchased) purchased();
  });
}

void UI_Page_Payment_Select::OpenErrorPopup() { CoinStore::OpenOrderErrorPopup(iGameUI, GetIGame<IGameApplication>()); }

void UI_Page_Payment_Select::OnClickPrivacy() {
  if (CoverIsUp()) return;
  // Started on the page itself, not on the host's runner as the web order is, since nothing here
  // has to outlive the page. The latch keeps a second press from asking for the terms while the
  // first request is out.
  if (auto ask = privacyLatch_.Guard(Privacy())) StartRoutine(std::move(*ask));
}

platform::Routine UI_Page_Payment_Select::Privacy() {
  const auto answer = co_await HttpConnector::Instance().Await(&HomeRequests::ReqViewTerms, kPrivacyTerms);
  // A failed request opens nothing; the user stays on this page and can press again.
  if (!answer.ok() || answer.reply->result.err != 0 || !iGameState) co_return;
  auto param = std::make_shared<SettingWebviewStateParam>();
  param->url = answer.reply->URL;
  param->pageTitle = TxtMgr::Get("Setting_PersonalInfo");
  // The opened screen gets a weak pointer to the state it came from, so the parameter does not
  // keep that state alive.
  if (GameState::AbstractGameState* current = iGameState->CurrentState())
    param->senderState = current->weak_from_this();
  iGameState->PushStateAsync<GameState::StateSettingWebView>(param);
}

void UI_Page_Payment_Select::ScrollToTop() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

std::unique_ptr<platform::GameObject> UI_Page_Payment_Select::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Payment_Select>();
  page->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  GameObject* scroll = parts::Place("Scroll", root.get(), {0, -60}, {720, 1000});
  page->scrollRect = scroll->AddComponent<platform::ScrollRect>();
  GameObject* body = parts::Place("Body", scroll, {}, {720, 1000});
  page->scrollRect->SetContent(body);
  page->textPriceTitle = parts::Label("TextPriceTitle", body, {-200, 420});
  page->textPackage = parts::Label("TextPackage", body, {-200, 340});
  page->textPrice = parts::Label("TextPrice", body, {200, 340});
  page->textWayTitle = parts::Label("TextWayTitle", body, {-200, 240});
  page->toggleGroup = body->AddComponent<platform::ToggleGroup>();
  // Lets the page start with neither way chosen, which matches paymentType being None. The toggle
  // handlers turn this off at the first choice.
  page->toggleGroup->allowSwitchOff = true;
  auto toggle = [&](const char* name, float y) {
    GameObject* go = parts::Place(name, body, {0, y}, {600, 100});
    go->AddComponent<platform::Image>();
    auto* t = go->AddComponent<platform::Toggle>();
    // Sharing one group is what makes the two ways exclude each other.
    t->SetGroup(page->toggleGroup);
    return t;
  };
  page->togToss = toggle("TogToss", 140);
  page->togInApp = toggle("TogInApp", 20);
  page->textInApp = parts::Label("TextInApp", &page->togInApp->gameObject());
  page->textInAppDesc = parts::Label("TextInAppDesc", &page->togInApp->gameObject(), {0, -36});
  page->textGuide = parts::Label("TextGuide", body, {0, -100});
  page->btnPrivacy = parts::TextButton("BtnPrivacy", body, {220, -180}, {200, 70}, page->textPrivacy);
  // The button hangs under the root and not under the scrolled body, so it stays in place while
  // the body moves.
  page->btnPay = parts::TextButton("BtnPay", root.get(), {0, -560}, {600, 110}, page->textPay);
  return root;
}

}  // namespace UI
