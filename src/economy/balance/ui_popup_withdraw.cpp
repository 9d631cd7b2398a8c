/*
 * Drives a popup in which the typed amount and the account block together decide whether the
 * request button works. InitPopup has to run before use: it binds the callbacks, then loads the
 * balance and the bank list. Each edit passes through OnAmountChanged, which rewrites the field
 * with thousands separators and recomputes requestEnabled_. A tap reads the amount again, tests it
 * against the limits and the balance, and asks for a yes before OnRequest runs. The back key and
 * the top bar both close through ClosePopup.
 */
#include "economy/balance/ui_popup_withdraw.h"

#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "app/views/ui_header.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "economy/balance/ui_page_balance_request.h"
#include "kit/bank/ui_contents_edit_account.h"
#include "net/shop_requests.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/scroll_rect.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using platform::GameObject;

constexpr float kTopBarHeight = 150;
constexpr platform::Vector2 kFieldSize{860, 110};

// Builds a picture that fills its parent and takes no taps, so the button it lies on still
// receives them.
GameObject* Look(const char* name, GameObject* parent, platform::Color color) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().Stretch();
  auto* image = go->AddComponent<platform::Image>();
  image->color = color;
  image->raycastTarget = false;
  return go;
}

}  // namespace

// InitPopup calls this each time it runs. Without the flag a second call would subscribe again,
// and one tap would open the question twice.
void UI_Popup_Withdraw::Bind() {
  if (bound_) return;
  bound_ = true;
  if (topUI) topUI->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  if (editAccount)
    editAccount->onCheckSaveCondition = [this](bool condition) {
      // A complete account alone is not enough: with the amount still empty the button stays off.
      SetEnableRequest(condition && inputAmount && !inputAmount->Text().empty());
    };
  if (inputAmount)
    inputAmount->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { OnAmountChanged(text); });
  if (btnRequest) btnRequest->onClick().Subscribe(lifetime(), [this] { OnClickRequest(); });
}

void UI_Popup_Withdraw::InitPopup(IGameUI* ui, IWorldUser* user, const std::vector<BankListStructure>& bankDatas,
                                  int32_t totalAmount) {
  // Binding comes before InitContents below, so a condition the account block reports during that
  // call is not missed.
  Bind();
  totalAmount_ = totalAmount;
  // Lets a popup that is initialized again close again.
  closing_ = false;
  // The back key, while this popup is the front one, closes it.
  lifetime().Add(platform::Runtime::Instance().AddFrameHook(platform::BindToOwner<>(Ref(), [this] {
    if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape) || !iGameUI) return;
    // The front check keeps a back press meant for a popup above, such as the yes-or-no question,
    // from closing this one as well.
    if (iGameUI->IsFrontPopup(UIHeader::EName::UI_Popup_Withdraw, &gameObject())) ClosePopup();
  })));
  if (topUI) {
    topUI->SetData_LeftTextTitleOnly(TxtMgr::Get("Req_Withdraw_Apply"), true);
    topUI->onClose = platform::BindToOwner<>(Ref(), [this] { ClosePopup(); });
  }
  // Switched off before InitContents, because that call may report a condition; switching off
  // afterwards would wipe out its result.
  SetEnableRequest(false);
  if (editAccount) editAccount->InitContents(ui, user, bankDatas, TxtMgr::Get("Title_BankAcc_Withdraw"), true, nullptr);
  const UserPrefs* prefs = user ? user->User() : nullptr;
  // A missing user or missing preferences count as a non-writer, so the notice is shown.
  if (objNonWriter) objNonWriter->SetActive(!prefs || !prefs->IsWriter());
  if (txtBalance) txtBalance->text = TxtMgr::Get("Balance_PriceAmount", totalAmount);
  // The text is built from the same constants that OnClickRequest tests, so the limits shown and
  // the limits enforced change together.
  if (txtDesc)
    txtDesc->text = TxtMgr::Get("Req_Withdraw_Amount_Desc", ETCExtension::CommaString(kMinAmount),
                                ETCExtension::CommaString(kMaxAmount));
}

// The field holds grouped text, which ParseAmount refuses, so the commas go first: "20,000"
// becomes "20000" and then 20000. The toast quotes the text as it stands in the field, commas
// included.
std::optional<int32_t> UI_Popup_Withdraw::Amount() {
  std::string digits;
  const std::string text = inputAmount ? inputAmount->Text() : std::string();
  for (char c : text)
    if (c != ',') digits += c;
  const std::optional<int32_t> amount = UI_Page_Balance_Request::ParseAmount(digits);
  if (!amount && iGameUI)
    iGameUI->ShowToastMessage(TxtMgr::Get("Error_Outcome_amount") + "[" + text + "]", kToastSeconds);
  return amount;
}

void UI_Popup_Withdraw::OnAmountChanged(const std::string& text) {
  // Empty text skips the parse, so clearing the field raises no error toast.
  if (!text.empty()) {
    const std::optional<int32_t> amount = Amount();
    if (!amount) return;
    const std::string grouped = ETCExtension::CommaString(*amount);
    // A write that notified its listeners would come straight back into this handler, so the
    // rewrite passes false.
    inputAmount->SetText(grouped, false);
    // The caret jumps to the end only when the text grew and holds a comma. Typing a digit after
    // "999" gives "9,990", five characters against three, so it moves; a deletion makes the text
    // shorter and leaves the caret alone.
    if (grouped.size() > lastLength_ && grouped.find(',') != std::string::npos) inputAmount->SetCaretToTextEnd(false);
  }
  // Taken after the rewrite, so the next edit is compared with the grouped length. The field needs
  // no null check here because this method runs only as its subscriber.
  lastLength_ = inputAmount->Text().size();
  SetEnableRequest(!inputAmount->Text().empty() && editAccount && editAccount->IsEnableRequest());
}

// The limits are tested in the order minimum, maximum, balance, and the first failure alone is
// shown. An amount equal to a limit or to the whole balance passes.
void UI_Popup_Withdraw::OnClickRequest() {
  if (!requestEnabled_ || !iGameUI) return;
  const std::optional<int32_t> amount = Amount();
  if (!amount) return;
  if (*amount < kMinAmount) {
    iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Noti_Outcome_Min", ETCExtension::CommaString(kMinAmount)));
    return;
  }
  if (*amount > kMaxAmount) {
    iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Noti_Outcome_Max", ETCExtension::CommaString(kMaxAmount)));
    return;
  }
  if (*amount > totalAmount_) {
    iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Noti_Outcome_Overflow"));
    return;
  }
  // Copied into the callback, so the answer concerns the amount shown in the question even if the
  // field changes meanwhile.
  const int32_t price = *amount;
  iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Outcome_Request", price), TxtMgr::Get("Noti_Outcome_Request_Desc"),
                            TxtMgr::Get("Req_Withdraw_Apply"), TxtMgr::Get("popup_no"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this, price](ePopupResult result) {
                              if (result == ePopupResult::Yes) OnRequest(price);
                            }));
}

void UI_Popup_Withdraw::OnRequest(int32_t) {
  // Only the account is saved here: what the popup asks after it is not settled, and no screen opens it.
  if (!editAccount) return;
  ShopRequests::ReqWriterBankAccountEdit(
      editAccount->BankKey(), editAccount->BankAccountNo(), editAccount->BankDepositorName(), [](const Default_Ack&) {},
      [](const Http_Ack_Error&) {});
}

// The flag, the button and its two looks always change together here; setting one alone would let
// the look disagree with what a tap does.
void UI_Popup_Withdraw::SetEnableRequest(bool on) {
  requestEnabled_ = on;
  if (btnRequest) btnRequest->interactable = on;
  if (objRequestOn) objRequestOn->SetActive(on);
  if (objRequestOff) objRequestOff->SetActive(!on);
}

void UI_Popup_Withdraw::ClosePopup() {
  if (closing_) return;
  // Set before the routine starts, so a second back press during the closing animation cannot
  // start another close.
  closing_ = true;
  StartRoutine(JobClose());
}

// The popup is destroyed only after the reverse animation ends, since destroying it earlier would
// remove what is being animated.
platform::Routine UI_Popup_Withdraw::JobClose() {
  co_await PlayReverse_TP(false);
  if (iGameUI) iGameUI->DestroyUI(this);
}

void UI_Popup_Withdraw::ScrollToTop() {
  // The normalized position runs from 0 at the bottom to 1 at the top.
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

std::unique_ptr<GameObject> UI_Popup_Withdraw::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* popup = root->AddComponent<UI_Popup_Withdraw>();
  popup->topUI = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  GameObject* body = GameObject::Create("Scroll", root.get());
  body->transform().Stretch();
  // Lowers the top edge of the scroll area by 150, so the content starts below the top bar.
  body->transform().SetOffsetMax({0, -kTopBarHeight});
  popup->scrollRect = body->AddComponent<platform::ScrollRect>();
  popup->scrollRect->horizontal = false;
  GameObject* content = Place("Content", body, {0, 0}, {960, 1600});
  popup->scrollRect->SetContent(content);
  popup->objNonWriter = Place("ObjNonWriter", content, {0, 700}, kFieldSize);
  Label("Text", popup->objNonWriter)->text = TxtMgr::Get("Req_Withdraw_NonWriter");
  popup->txtBalance = Label("TextBalance", content, {0, 580});
  popup->txtDesc = Label("TextDesc", content, {0, 500});
  GameObject* amount = Place("InputAmount", content, {0, 380}, kFieldSize);
  amount->AddComponent<platform::Image>();
  popup->inputAmount = ZRInputField::Build(*amount);
  popup->editAccount = UI_Contents_Edit_Account::BuildUnder(content, "EditAccount");
  popup->editAccount->transform().anchoredPosition = {0, -200};
  GameObject* request = Place("BtnRequest", content, {0, -720}, kFieldSize);
  request->AddComponent<platform::Image>();
  popup->btnRequest = request->AddComponent<platform::Button>();
  // Both looks fill the same button, and SetEnableRequest keeps one of them visible. InitPopup
  // makes the first choice.
  popup->objRequestOn = Look("ObjEnable", request, {0.25f, 0.4f, 0.95f, 1});
  popup->objRequestOff = Look("ObjDisable", request, {0.8f, 0.8f, 0.8f, 1});
  // Created after the two looks so that it is drawn over them.
  Label("Text", request)->text = TxtMgr::Get("Req_Withdraw_Apply");
  return root;
}

}  // namespace UI
