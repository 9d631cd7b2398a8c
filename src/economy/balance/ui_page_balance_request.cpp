/*
 * Walks the user through four steps of a withdrawal, showing one step at a time and sending the
 * request from the last. SetData fills the balance and the bank block and starts at step 0; from
 * then on the top bar's two callbacks move curStep_ through SetStep. nextEnabled_ is the gate the
 * steps share: each input's callback changes it only while its own step is shown, and OnClickNext
 * ignores taps while it is false. The amount is checked on leaving step 0 and kept in
 * requestAmount_, while name, number and account are read from their widgets when the request is
 * sent.
 */
#include "economy/balance/ui_page_balance_request.h"

#include <charconv>
#include <string>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/bank/ui_contents_edit_account.h"
#include "net/http_connector.h"
#include "net/request_result.h"
#include "net/shop_requests.h"
#include "platform/log/debug.h"
#include "services/utilities/utilities.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using platform::GameObject;

// These values also index kStepTitles, kStepNames, objSteps and objStepContents, so a reordered
// step must move in all of them together.
constexpr int kAmountStep = 0;
constexpr int kPayeeStep = 1;
constexpr int kBankStep = 2;
constexpr int kConfirmStep = 3;
constexpr platform::Vector2 kContentSize{960, 1400};
constexpr platform::Vector2 kFieldSize{860, 110};
constexpr platform::Vector2 kHalfFieldSize{420, 110};
// A missing entry would still compile and leave a null pointer at the end, so keep one title for
// each step.
constexpr const char* kStepTitles[UI_Page_Balance_Request::kStepCount] = {
    "Title_Amount_Input", "Title_UserInfo_Input", "Title_BankAcc_Withdraw", "Title_Confirm_Input"};
constexpr const char* kStepNames[UI_Page_Balance_Request::kStepCount] = {"Step0", "Step1", "Step2", "Step3"};

ZRInputField* Field(const char* name, GameObject* parent, platform::Vector2 pos, platform::Vector2 size) {
  GameObject* go = Place(name, parent, pos, size);
  go->AddComponent<platform::Image>();
  return ZRInputField::Build(*go);
}

}  // namespace

void UI_Page_Balance_Request::Awake() {
  Base::Awake();
  if (txtBalanceTitle) txtBalanceTitle->text = TxtMgr::Get("TotalAmountTitle");
  if (txtAmountGuide) txtAmountGuide->text = TxtMgr::Get("Balance_Req_Guide_0");
  if (txtIdGuide) txtIdGuide->text = TxtMgr::Get("Balance_Req_Guide_1");
  if (txtTotalGuide) txtTotalGuide->text = TxtMgr::Get("Balance_Req_Guide_3");
  if (inputAmount) inputAmount->SetPlaceHolderText(TxtMgr::Get("Title_Amount_Input"));
  if (txtNameTitle) txtNameTitle->text = TxtMgr::Get("Name");
  if (inputName) inputName->SetPlaceHolderText(TxtMgr::Get("Input_Name_Placeholder"));
  if (txtIdTitle) txtIdTitle->text = TxtMgr::Get("Setting_IdCode");
  if (inputIdFront) inputIdFront->SetPlaceHolderText(TxtMgr::Get("SocialNum_Placeholder_1"));
  if (inputIdBack) inputIdBack->SetPlaceHolderText(TxtMgr::Get("SocialNum_Placeholder_2"));
  if (txtNoticeTitle) txtNoticeTitle->text = TxtMgr::Get("Notice_Title_1");
  if (txtAgree) txtAgree->text = TxtMgr::Get("CheckBox_Agree_1");
  if (uiTopBar) {
    uiTopBar->SetType(UI_Contents_MainMenuBar::eType::Type_BalanceRequest);
    uiTopBar->onClickPrev = [this] { OnClickPrev(); };
    uiTopBar->onClickNext = [this] { OnClickNext(); };
  }
  // Consent starts unticked, so the confirm step opens with Next off until the box is tapped.
  if (objAgreeOn) objAgreeOn->SetActive(false);
  if (inputAmount)
    inputAmount->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) {
      // Without the step check, an amount set while another step is shown would change that step's
      // Next button.
      if (curStep_ == kAmountStep) SetNextEnabled(!text.empty());
    });
  // One handler serves three inputs. It ignores the text it is given and rereads all three, so
  // Next comes on when the last empty field is filled and goes off when one is cleared.
  const auto payee = [this](const std::string&) {
    if (curStep_ == kPayeeStep) SetNextEnabled(IsFilledAllInput());
  };
  for (ZRInputField* field : {inputName, inputIdFront, inputIdBack})
    if (field) field->OnValueChanged().Subscribe(lifetime(), payee);
  if (btnAgree)
    btnAgree->onClick().Subscribe(lifetime(), [this] {
      if (!objAgreeOn) return;
      // The tick object's own active flag is the only record of consent. SetStep does not reset
      // it, so a tick survives a trip back to an earlier step.
      objAgreeOn->SetActive(!objAgreeOn->activeSelf());
      if (curStep_ == kConfirmStep) SetNextEnabled(objAgreeOn->activeSelf());
    });
}

void UI_Page_Balance_Request::SetData(int32_t totalAmount, const std::vector<BankListStructure>& bankDatas) {
  totalAmount_ = totalAmount;
  if (txtBalance) txtBalance->text = TxtMgr::Get("Balance_PriceAmount", totalAmount);
  if (editBank) {
    // Hooked up before InitContents, so a condition reported during that call already finds its
    // listener.
    editBank->onCheckSaveCondition = [this](bool condition) {
      if (curStep_ == kBankStep) SetNextEnabled(condition);
    };
    editBank->InitContents(iGameUI, iGameUI ? iGameUI->GetWorld<IWorldUser>() : nullptr, bankDatas,
                           TxtMgr::Get("Title_BankAcc_Withdraw"), false, nullptr);
  }
  SetStep(kAmountStep);
  // SetStep leaves nextEnabled_ alone, so it is set here from whatever text the amount field
  // already holds.
  SetNextEnabled(inputAmount && !inputAmount->Text().empty());
}

// The flag and the button's look change together. OnClickNext trusts the flag, not the look.
void UI_Page_Balance_Request::SetNextEnabled(bool on) {
  nextEnabled_ = on;
  if (uiTopBar) uiTopBar->SetNextActive(on);
}

void UI_Page_Balance_Request::SetStep(int step) {
  if (uiTopBar) {
    uiTopBar->SetPrevActive(step > 0);
    uiTopBar->SetTextNextBtn(TxtMgr::Get(step < kStepCount - 1 ? "Topbar_Next_Btn_1" : "Topbar_Next_Btn_0"));
  }
  // A step outside 0 to 3 leaves curStep_ and the visible content as they were, and keeps the
  // array indexing below in bounds.
  if (step < 0 || step >= kStepCount) return;
  curStep_ = step;
  for (int i = 0; i < kStepCount; ++i) {
    if (objSteps[i]) objSteps[i]->SetActive(i == step);
    if (objStepContents[i]) objStepContents[i]->SetActive(i == step);
  }
  if (txtTitle) txtTitle->text = TxtMgr::Get(kStepTitles[step]);
}

// Tests only that something is typed; the check digit waits for the tap on Next. A missing input
// counts as unfilled.
bool UI_Page_Balance_Request::IsFilledAllInput() const {
  return inputName && inputIdFront && inputIdBack && !inputName->Text().empty() && !inputIdFront->Text().empty() &&
         !inputIdBack->Text().empty();
}

void UI_Page_Balance_Request::OnClickPrev() {
  // The inactive look takes no step back, and nothing moves while the request is out.
  if (curStep_ <= 0 || sendLatch_.IsHeld()) return;
  // nextEnabled_ still describes the step just left, so it is worked out again for the one now
  // shown. Leaving an unticked confirm step, for example, Next is off, yet a completed bank step
  // needs it on.
  SetStep(curStep_ - 1);
  if (curStep_ == kAmountStep) SetNextEnabled(inputAmount && !inputAmount->Text().empty());
  if (curStep_ == kPayeeStep) SetNextEnabled(IsFilledAllInput());
  if (curStep_ == kBankStep) SetNextEnabled(editBank && editBank->IsEnableRequest());
}

std::optional<int32_t> UI_Page_Balance_Request::ParseAmount(const std::string& text) {
  int32_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over: "+15000"
  // gives 15000.
  if (first != last && *first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, last, value);
  // ec catches text without digits and values above 2147483647. The end check catches leftovers:
  // "15,000" stops at the comma after 15 and is refused, so grouped text must lose its commas
  // before it gets here.
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

// Both limits are themselves allowed, and the first failing test names the reason. With a balance
// of 10000, asking 12000 is refused for the minimum, not for the balance. The returned view points
// at a string literal, so it stays valid after the call.
std::string_view UI_Page_Balance_Request::AmountRefusal(int32_t amount, int32_t totalAmount) {
  if (amount < kMinAmount) return "Noti_Outcome_Min_Amount";
  if (amount > kMaxAmount) return "Noti_Outcome_Max_Amount";
  if (amount > totalAmount) return "Noti_Outcome_Overflow";
  return {};
}

// The joined digits decide which of the two check rules applies, so both parts are needed even to
// choose the rule.
bool UI_Page_Balance_Request::IsValidRegistrationNumber(const std::string& front, const std::string& back) {
  const std::string joined = front + back;
  return Utilities::IsLocalResidents(joined) ? Utilities::IsValidResidentRegistrationNumber(joined)
                                             : Utilities::IsValidForeignRegistrationNumber(joined);
}

// 902 and 905 share their texts with the local balance and number checks, so the user reads the
// same message whichever side refuses. An unlisted code is put into the default text.
std::string UI_Page_Balance_Request::RefusalText(int err) {
  switch (err) {
    case 900:
      return TxtMgr::Get("Req_Withdraw_Reject_4");
    case 901:
      return TxtMgr::Get("Noti_Outcome_Already");
    case 902:
      return TxtMgr::Get("Noti_Outcome_Overflow");
    case 903:
      return TxtMgr::Get("Noti_Outcome_Error_903");
    case 904:
      return TxtMgr::Get("Noti_Outcome_Error_904");
    case 905:
      return TxtMgr::Get("Noti_Outcome_Error_905");
    case 906:
      return TxtMgr::Get("Noti_Outcome_Error_906");
    default:
      return TxtMgr::Get("Error_Default", err);
  }
}

void UI_Page_Balance_Request::ShowNotice(std::string_view key) {
  auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Common_AB>() : nullptr;
  if (!popup) return;
  popup->Set({}, TxtMgr::Get(std::string(key)), ePopupBtnType::Confirm);
  // The notice expects no answer, so no callback is left to run when it is confirmed.
  popup->onResult = nullptr;
}

// In this switch a break means the step passed and the page moves on, while a return keeps the
// user where they are.
void UI_Page_Balance_Request::OnClickNext() {
  if (!nextEnabled_ || sendLatch_.IsHeld()) return;
  switch (curStep_) {
    case kAmountStep: {
      const std::string text = inputAmount ? inputAmount->Text() : std::string();
      const std::optional<int32_t> amount = ParseAmount(text);
      if (!amount) {
        if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Error_Outcome_amount") + "[" + text + "]", kToastSeconds);
        return;
      }
      // Stored before the limits are tested, so RequestAmount() can show a refused value; the page
      // does not advance with it.
      requestAmount_ = *amount;
      if (const std::string_view refusal = AmountRefusal(*amount, totalAmount_); !refusal.empty()) {
        ShowNotice(refusal);
        return;
      }
      break;
    }
    case kPayeeStep:
      // The inputs are used without null checks because Next comes on for this step only through
      // IsFilledAllInput, which needs all of them present.
      if (!IsValidRegistrationNumber(inputIdFront->Text(), inputIdBack->Text())) {
        ShowNotice("Noti_Outcome_Error_905");
        return;
      }
      break;
    case kBankStep:
      break;
    case kConfirmStep:
      // Two taps while the save and the request are out send them once.
      if (auto send = sendLatch_.Guard(SendRequest())) StartRoutine(std::move(*send));
      // No step follows the last one; the result is handled inside SendRequest.
      return;
    default:
      return;
  }
  SetStep(curStep_ + 1);
  if (curStep_ == kConfirmStep) SetNextEnabled(objAgreeOn && objAgreeOn->activeSelf());
  if (curStep_ == kPayeeStep) SetNextEnabled(IsFilledAllInput());
}

// Two requests in a fixed order. The withdrawal message carries no account fields, so the account
// has to be saved before it goes out.
platform::Routine UI_Page_Balance_Request::SendRequest() {
  if (!editBank || !inputName || !inputIdFront || !inputIdBack) co_return;
  // A refused bank save is told by the common error; the form keeps everything typed.
  const auto saved = co_await Ask(&ShopRequests::ReqWriterBankAccountEdit, editBank->BankKey(),
                                  editBank->BankAccountNo(), editBank->BankDepositorName());
  if (!saved.ok()) co_return;
  const auto answer = co_await HttpConnector::Instance().Await(
      &ShopRequests::ReqWithdrawRequest, requestAmount_, inputName->Text(), inputIdFront->Text(), inputIdBack->Text());
  // Next follows the tick again before the outcome is looked at, so a refused request leaves the
  // button usable.
  SetNextEnabled(objAgreeOn && objAgreeOn->activeSelf());
  if (!answer.ok()) co_return;
  // ok() only says that a reply came; the backend's own refusal is inside it as a non-zero err.
  const int err = answer.reply->result.err;
  if (err != 0) {
    if (iGameUI) iGameUI->OpenPopupNormal(TxtMgr::Get("Noti_Outcome_Fail"), RefusalText(err));
    co_return;
  }
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Outcome_Complete"), kToastSeconds);
  sendLatch_.Close();
  // The callback is copied before the call, so it may replace or clear onRequestComplete while it
  // runs.
  if (auto done = onRequestComplete) done();
}

// The returned root owns the whole tree; the page's widget pointers only refer into it. Most texts
// stay unset here because Awake fills them.
std::unique_ptr<GameObject> UI_Page_Balance_Request::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_Balance_Request>();
  page->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  GameObject* content = Place("Content", root.get(), {0, -100}, kContentSize);
  page->txtTitle = Label("TextTitle", content, {0, 640});
  GameObject* steps = Place("Steps", content, {0, 560}, {600, 40});
  GameObject* contents = Place("StepContents", content, {0, -60}, {960, 1160});
  for (int i = 0; i < kStepCount; ++i) {
    // Centres the four markers on zero: i from 0 to 3 gives x of -225, -75, 75 and 225.
    page->objSteps[i] = Place(kStepNames[i], steps, {(i - 1.5f) * 150, 0}, {40, 40});
    page->objSteps[i]->AddComponent<platform::Image>();
    page->objStepContents[i] = Place(kStepNames[i], contents, {}, {960, 1160});
  }
  GameObject* amount = page->objStepContents[kAmountStep];
  page->txtBalanceTitle = Label("TextBalanceTitle", amount, {0, 480});
  page->txtBalance = Label("TextBalance", amount, {0, 400});
  page->inputAmount = Field("InputAmount", amount, {0, 260}, kFieldSize);
  page->txtAmountGuide = Label("TextGuide", amount, {0, 140});
  GameObject* payee = page->objStepContents[kPayeeStep];
  page->txtNameTitle = Label("TextNameTitle", payee, {0, 480});
  page->inputName = Field("InputName", payee, {0, 380}, kFieldSize);
  page->txtIdTitle = Label("TextIdTitle", payee, {0, 260});
  page->inputIdFront = Field("InputIdFront", payee, {-220, 160}, kHalfFieldSize);
  page->inputIdBack = Field("InputIdBack", payee, {220, 160}, kHalfFieldSize);
  page->inputIdFront->SetSecret(true);
  page->inputIdBack->SetSecret(true);
  page->txtIdGuide = Label("TextGuide", payee, {0, 40});
  page->editBank = UI_Contents_Edit_Account::BuildUnder(page->objStepContents[kBankStep], "EditBank");
  GameObject* confirm = page->objStepContents[kConfirmStep];
  page->txtNoticeTitle = Label("TextNoticeTitle", confirm, {0, 480});
  page->txtTotalGuide = Label("TextGuide", confirm, {0, 300});
  GameObject* agree = Place("BtnAgree", confirm, {0, 100}, kFieldSize);
  agree->AddComponent<platform::Image>();
  page->btnAgree = agree->AddComponent<platform::Button>();
  page->objAgreeOn = Place("On", agree, {-380, 0}, {60, 60});
  // The tick lies over the button, so it must not take the taps meant for the button.
  page->objAgreeOn->AddComponent<platform::Image>()->raycastTarget = false;
  page->txtAgree = Label("Text", agree, {40, 0});
  return root;
}

}  // namespace UI
