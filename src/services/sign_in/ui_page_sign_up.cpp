/*
 * Runs the sign-up page: it collects a checked nickname, three required consents and a birth date,
 * and shows the register button only while all three are in place. Register puts up a loading
 * cover and sends the data; OnRegister stores the token and asks for the user record, and
 * OnUserInfo fills it in, notifies the screens beneath and congratulates the user. If the account
 * already exists, the page signs in to it instead. The cover spans this whole chain of replies, so
 * each way out of it, including disposal of the page, has to take the cover down.
 */
#include "services/sign_in/ui_page_sign_up.h"

#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/pickers/date_time_scroller.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/state_messages.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/home_requests.h"
#include "net/messages/account_messages.h"
#include "net/messages/service_messages.h"
#include "net/service_requests.h"
#include "platform/device/attribution.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/snap_wheel.h"
#include "platform/scene/view_template.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/sign_up_state_param.h"
#include "services/webview/setting_webview_state_param.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kToastSeconds = 1;
constexpr int kCloseCmd = GameState::AbstractGameState::STOP_TWEENING | GameState::AbstractGameState::FIRST_SIBLING;
// The nickname check and the registration report a taken nickname with different codes, 21 and 2,
// so each reply handler must compare with its own constant.
constexpr int kNickNameTaken = 21;
constexpr int kRegisterNickNameTaken = 2;
constexpr int kAccountExists = 19;
constexpr const char* kNickNameTakenLog = "이미 등록된 닉네임입니다.";
const platform::Color kChosenDateColor{0, 0, 0, 1};

// Terms pages, by "viewterms" type.
constexpr int32_t kServiceTerms = 0;
constexpr int32_t kPaymentTerms = 1;
constexpr int32_t kPrivacyTerms = 2;

// What a registration refreshes beneath the sign-up screen, in this order.
constexpr eRefreshType kRefreshOnSignUp[] = {eRefreshType::Bookmark, eRefreshType::RecentNovels,
                                             eRefreshType::FavoriteNovel, eRefreshType::Workroom};

constexpr Vector2 kTitlePlace{0, 860};
constexpr Vector2 kCloseButtonPlace{460, 860};
constexpr Vector2 kCloseButtonSize{120, 120};
constexpr Vector2 kNickNameCaptionPlace{-300, 700};
// With centred widgets the 560 wide input spans -400 to 160 and the 220 wide check button 220 to
// 440, which leaves 60 between them on the same row.
constexpr Vector2 kNickNamePlace{-120, 600};
constexpr Vector2 kNickNameSize{560, 110};
constexpr Vector2 kCheckButtonPlace{330, 600};
constexpr Vector2 kCheckButtonSize{220, 110};
constexpr Vector2 kBirthCaptionPlace{-300, 460};
constexpr Vector2 kBirthButtonPlace{0, 360};
constexpr Vector2 kWideRowSize{800, 110};
constexpr Vector2 kGuidePlace{0, 240};
constexpr float kFirstToggleY = 120;
// Five rows follow at 120, -10, -140, -270 and -400; a height of 110 leaves 20 between neighbours.
constexpr float kToggleStep = 130;
constexpr float kToggleX = -100;
constexpr Vector2 kToggleSize{600, 110};
constexpr float kSeeMoreX = 330;
constexpr Vector2 kSeeMoreSize{140, 110};
constexpr Vector2 kRegisterPlace{0, -700};

using parts::Label;
using parts::Place;
using parts::TextButton;

platform::Toggle* MakeToggle(const char* name, GameObject* parent, Vector2 pos, platform::Text*& label) {
  GameObject* go = Place(name, parent, pos, kToggleSize);
  go->AddComponent<platform::Image>();
  auto* toggle = go->AddComponent<platform::Toggle>();
  // The mark sits near the left edge: -600 / 2 + 40 gives an x of -260.
  toggle->graphic = Place("Checkmark", go, {-kToggleSize.x / 2 + 40, 0}, {60, 60});
  // The mark takes no taps itself, so a tap on it reaches the toggle beneath.
  toggle->graphic->AddComponent<platform::Image>()->raycastTarget = false;
  toggle->SetIsOnWithoutNotify(false);
  label = Label("Label", go);
  return toggle;
}

// An empty text is refused, as are signs and spaces, so ToInt is given nothing but the characters
// 0 to 9.
bool IsDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}

// Needs input that has passed IsDigits, and has no overflow check. The longest text AgeOn passes
// is a four-digit year, so 9999 is the largest result; "1990" builds up as 1, 19, 199, 1990.
int ToInt(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The month must be 1 to 12, because it indexes the table. Century years are leap years only when
// divisible by 400: February has 29 days in 2000 and 2024, but 28 in 1900.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

// ---- creation -----------------------------------------------------------------------------------

void UI_Page_Sign_Up::Awake() {
  Base::Awake();
  // The toggles are cleared without notifying, so that setting the starting state is not taken for
  // a user withdrawing consent.
  for (platform::Toggle* toggle : {toggleAll, toggleServiceTerm, togglePrivacy, toggleAdult, toggleMarketing})
    if (toggle) toggle->SetIsOnWithoutNotify(false);
  // Stays off until OnNickNameChanged sees a text that is not empty.
  if (btnCheckNickName) btnCheckNickName->interactable = false;
  SetActiveRegisterButton(false);
  auto set = [](platform::Text* text, const char* key) {
    if (text) text->text = TxtMgr::Get(key);
  };
  set(textTitle, "Signup_Title");
  set(textNickName, "Signup_NickName");
  if (inputNickName) inputNickName->SetPlaceHolderText(TxtMgr::Get("Signup_NickName_Placeholder"));
  set(textCheckNickName, "Signup_NickName_Btn");
  set(textBirth, "Signup_Birth");
  set(textBirthDate, "Signup_Birth_Placeholder");
  set(textGuide, "Signup_Guide");
  set(textSeeServiceTerm, "Signup_Toggle_SeeMore");
  set(textSeePrivacy, "Signup_Toggle_SeeMore");
  set(textPaymentTerm, "Signup_Toggle_SeeMore");
  set(textToggleAll, "Signup_Toggle_All");
  set(textToggleServiceTerm, "Signup_Toggle_Terms");
  set(textTogglePrivacy, "Signup_Toggle_Privacy");
  set(textToggleAdult, "Signup_Toggle_Paid");
  set(textToggleMarketing, "Signup_Toggle_Marketing");
  set(textRegister, "Popup_confirm");
}

void UI_Page_Sign_Up::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  // Dispose asks this reference whether the host still exists before it calls through the raw
  // iGameUI pointer.
  if (auto* owner = dynamic_cast<platform::Owner*>(ui)) host_ = owner->Ref();

  if (inputNickName)
    inputNickName->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { OnNickNameChanged(text); });
  auto bind = [this](platform::Button* button, std::function<void()> onClick) {
    if (button) button->onClick().Subscribe(lifetime(), std::move(onClick));
  };
  bind(btnCheckNickName, [this] { CheckNickName(); });
  if (toggleAll)
    toggleAll->onValueChanged().Subscribe(lifetime(), [this](bool isOn) {
      // Switching "all" off must leave the others alone. When one consent is withdrawn, its
      // handler turns toggleAll off; if that cleared the rest, withdrawing one would withdraw all
      // four.
      if (!isOn) return;
      // SetIsOn is used here, not the silent variant: the handlers of the individual toggles are
      // what record the consents in termsAgreement.
      for (platform::Toggle* toggle : {toggleServiceTerm, togglePrivacy, toggleAdult, toggleMarketing})
        if (toggle) toggle->SetIsOn(true);
    });
  auto agreeWith = [this](platform::Toggle* toggle, eTerms terms) {
    if (toggle) toggle->onValueChanged().Subscribe(lifetime(), [this, terms](bool isOn) { AgreeTerms(terms, isOn); });
  };
  agreeWith(toggleServiceTerm, eTerms::ServiceTerm);
  agreeWith(togglePrivacy, eTerms::Privacy);
  agreeWith(toggleAdult, eTerms::Adult);
  if (toggleMarketing)
    toggleMarketing->onValueChanged().Subscribe(lifetime(), [this](bool isOn) {
      // Marketing is optional, so it never touches termsAgreement or the register button. It only
      // takes back the "all" mark, which would no longer be true.
      if (!isOn && toggleAll) toggleAll->SetIsOn(false);
    });
  bind(btnSeeServiceTerm, [this] { OpenTerms(kServiceTerms, "Setting_Terms"); });
  bind(btnSeePrivacy, [this] { OpenTerms(kPrivacyTerms, "Setting_PersonalInfo"); });
  bind(btnPaymentTerm, [this] { OpenTerms(kPaymentTerms, "Setting_PaymentTerms"); });
  // The picker exists from the start and is merely shown here; OnSelectDate hides it again.
  bind(btnBirthDate, [this] {
    if (dateTimeScroller) dateTimeScroller->gameObject().SetActive(true);
  });
  // Skips the first value: the flag starts false with the register button already off.
  isCheckedNickName.Changed().Subscribe(lifetime(), [this](const bool&) { RefreshRegisterButton(); });
  bind(btnRegister, [this] { Register(); });
  bind(btnClose, [this] { Close(); });

  if (dateTimeScroller) {
    dateTimeScroller->Init(ui);
    dateTimeScroller->SetupDate(DateTimeScroller::eDateRage::Past);
    dateTimeScroller->SetTitle(TxtMgr::Get("Datetime_Title"));
    // Set before the picker can be opened. The second argument of the callback is not used.
    dateTimeScroller->onSelectDate = [this](const std::string& date, bool) { OnSelectDate(date); };
    dateTimeScroller->gameObject().SetActive(false);
  }
}

// Keeps the social account data for Register and for SignInExistingAccount, which may need the
// same values again. snsType stays a plain integer and is cast to SNS_Type where a request is
// made.
void UI_Page_Sign_Up::SetData(const SignUpStateParam& param) {
  snsType = param.snsType;
  snsId = param.snsId;
  accessToken = param.accessToken;
  ctype = param.ctype;
}

// ---- nickname -----------------------------------------------------------------------------------

void UI_Page_Sign_Up::OnNickNameChanged(const std::string& text) {
  // A notification that repeats the same text is ignored; otherwise it would discard a check that
  // has already passed.
  if (text == watchedNickName_) return;
  watchedNickName_ = text;
  if (btnCheckNickName) btnCheckNickName->interactable = !text.empty();
  // Any edit voids the earlier check. If "abc" has passed and the user types "abcd", the flag
  // drops and the register button goes away; returning to "abc" needs a new check too.
  isCheckedNickName.SetValue(false);
}

bool UI_Page_Sign_Up::HasWhiteSpace(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    // Compares whole code points, not bytes. In UTF-8 the syllable 전 is EC A0 84, and a bytewise
    // test for 0xA0 would take its middle byte for a no-break space and refuse the name.
    const char32_t c = platform::text::NextCodePoint(text, pos);
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
        (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000)
      return true;
  }
  return false;
}

void UI_Page_Sign_Up::CheckNickName() {
  const std::string nickName = inputNickName ? inputNickName->Text() : std::string();
  // White space is refused anywhere in the name, not just at its ends, and without asking the
  // server: "a b" gets the same popup as an empty field.
  if (nickName.empty() || HasWhiteSpace(nickName)) {
    ShowPopup("", TxtMgr::Get("Alert_Nickname_Condition_1"));
    return;
  }
  AccountRequests::ReqCheckNickName(
      nickName,
      platform::BindToOwner<const Default_Ack&>(Ref(), [this](const Default_Ack& ack) { OnCheckNickName(ack); }),
      nullptr);
}

void UI_Page_Sign_Up::OnCheckNickName(const Default_Ack& ack) {
  switch (ack.result.err) {
    case kNickNameTaken:
      Debug::LogError(kNickNameTakenLog);
      ShowPopup("", TxtMgr::Get("Alert_Check_Nick_Fail"));
      return;
    case 0:
      // The text has passed, so checking it again is pointless; the button comes back with the
      // next edit.
      if (btnCheckNickName) btnCheckNickName->interactable = false;
      // The change notification of this flag leads to RefreshRegisterButton, so the register
      // button may appear at this point if the consents and the date are already there.
      isCheckedNickName.SetValue(true);
      ShowPopup("", TxtMgr::Get("Alert_Check_Nick_Pass"));
      return;
    default:
      // Other codes are only logged. The flag keeps its value and the check button stays usable
      // for another try.
      Debug::LogError(platform::text::Format("error code is not managed!:[{0}]", ack.result.err));
      return;
  }
}

// ---- consents, terms and birth date ----------------------------------------------------------------

void UI_Page_Sign_Up::AgreeTerms(eTerms terms, bool isAgree) {
  // Each consent has its own bits in termsAgreement, so setting or clearing one leaves the others
  // as they were. The mask equals eTerms::All only when the required consents are all given.
  const int32_t bits = static_cast<int32_t>(terms);
  if (isAgree) {
    termsAgreement |= bits;
  } else {
    termsAgreement &= ~bits;
    // This fires the handler of toggleAll, which returns at once for "off", so the other consents
    // stay.
    if (toggleAll) toggleAll->SetIsOn(false);
  }
  RefreshRegisterButton();
}

void UI_Page_Sign_Up::OpenTerms(int32_t termsType, const char* titleKey) {
  // The title is resolved now and captured by value, because the reply arrives after this call has
  // ended and titleKey is only a pointer.
  const std::string title = TxtMgr::Get(titleKey);
  HomeRequests::ReqViewTerms(termsType,
                             platform::BindToOwner<const ViewTerms_Ack&>(
                                 Ref(),
                                 [this, title](const ViewTerms_Ack& ack) {
                                   if (ack.result.err != 0 || !iGameState) return;
                                   auto param = std::make_shared<SettingWebviewStateParam>();
                                   param->url = ack.URL;
                                   param->pageTitle = title;
                                   auto* routing = iGameState->GetWorld<IWorldRouting>();
                                   // The page is looked up through the routing table, not named as
                                   // a type here. Without routing or without a target for it,
                                   // nothing opens and the sign-up page stays on top.
                                   const StateType* page =
                                       routing ? routing->Routes().Target(eScreenTarget::SettingWebView) : nullptr;
                                   if (page) PushOverCurrent(*iGameState, *page, param);
                                 }),
                             nullptr);
}

void UI_Page_Sign_Up::OnSelectDate(const std::string& date) {
  // Kept as text, since the same string is shown, tested for being empty, parsed by AgeOn and sent
  // with the registration.
  birthDate = date;
  if (textBirthDate) {
    textBirthDate->text = date;
    // Until now the label held the placeholder; the colour marks it as a chosen value.
    textBirthDate->color = kChosenDateColor;
  }
  if (dateTimeScroller) dateTimeScroller->gameObject().SetActive(false);
  RefreshRegisterButton();
}

// Must run after a change to any of its three inputs. AgreeTerms and OnSelectDate call it
// directly, and the nickname flag reaches it through its subscription in InitAfterCreation.
void UI_Page_Sign_Up::RefreshRegisterButton() {
  SetActiveRegisterButton(isCheckedNickName.Value() && termsAgreement == static_cast<int32_t>(eTerms::All) &&
                          !birthDate.empty());
}

// The button and its "off" object share one place, so they are switched together and exactly one
// of them shows.
void UI_Page_Sign_Up::SetActiveRegisterButton(bool isActive) {
  if (btnRegister) btnRegister->gameObject().SetActive(isActive);
  if (objRegisterBtnOff) objRegisterBtnOff->SetActive(!isActive);
}

std::optional<int> UI_Page_Sign_Up::AgeOn(std::string_view text, const platform::text::LocalDateTime& today) {
  // The length is tested first, which keeps the two index reads and the substr calls below within
  // the text. Only the form YYYY-MM-DD passes.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::string_view y = text.substr(0, 4), m = text.substr(5, 2), d = text.substr(8, 2);
  if (!IsDigits(y) || !IsDigits(m) || !IsDigits(d)) return std::nullopt;
  const int year = ToInt(y), month = ToInt(m), day = ToInt(d);
  // The order matters: DaysInMonth is called last, when the month is known to be 1 to 12.
  // "2023-02-29" is refused here, while "2024-02-29" passes.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  int age = today.year - year;
  // One year is taken off while this year's birthday is still ahead. Someone born 2010-05-20 is 13
  // on 2024-05-19 (14 - 1) and 14 a day later. A date later than today gives a negative age.
  if (month > today.month || (month == today.month && day > today.day)) --age;
  return age;
}

// ---- registration -------------------------------------------------------------------------------

void UI_Page_Sign_Up::Register() {
  // The cover goes up before anything else, so the button cannot be pressed a second time while
  // the request is out; the age refusal below has to take it down again.
  ShowCover();
  const std::optional<int> age = AgeOn(birthDate, platform::Runtime::Instance().LocalNow());
  // Stops only when an age could be worked out and lies below the minimum.
  if (age && *age < kMinimumAge) {
    HideCover();
    ShowPopup(TxtMgr::Get("Title_Cannot_Join"), TxtMgr::Get("Alert_Age_Guide"));
    return;
  }
  // The field is read again here. The button shows only while the nickname check holds, and an
  // edit voids that check.
  const std::string nickName = inputNickName ? inputNickName->Text() : std::string();
  AccountRequests::ReqRegister(static_cast<SNS_Type>(snsType), snsId, accessToken, nickName, birthDate,
                               toggleMarketing && toggleMarketing->isOn(), ctype,
                               platform::BindToOwner<const Common_Register_Ack&>(
                                   Ref(), [this](const Common_Register_Ack& ack) { OnRegister(ack); }),
                               nullptr);
}

void UI_Page_Sign_Up::OnRegister(const Common_Register_Ack& ack) {
  const int err = ack.result.err;
  if (err == kRegisterNickNameTaken) {
    Debug::LogError(kNickNameTakenLog);
    HideCover();
    ShowPopup("", TxtMgr::Get("Alert_Check_Nick_Fail"));
    return;
  }
  if (err == kAccountExists) {
    // Returns with the cover still up, because another request follows; the callback in
    // SignInExistingAccount removes it.
    SignInExistingAccount();
    return;
  }
  // Other failures just lift the cover. The entries stay as they are, so the user can press
  // register again.
  if (err != 0) {
    HideCover();
    return;
  }
  UserPrefs* user = iUser ? iUser->User() : nullptr;
  // The token and nickname are stored before the user record is requested further down; OnUserInfo
  // later fills in the remaining fields and saves them.
  if (user) {
    user->token = ack.access_token;
    user->nickName = ack.nick_nm;
  }
  // Without a user object the name from the reply is used, so the events below still carry one.
  const std::string nickName = user ? user->nickName : ack.nick_nm;
  std::string preState;
  // The state this page was opened over is reported as its origin. With no current state or no
  // parent the field goes out empty.
  if (GameState::AbstractGameState* current = iGameState ? iGameState->CurrentState() : nullptr)
    if (current->Parent) preState = std::string(ToString(current->Parent->GameState()));
  const std::string inflow = iApp ? iApp->InflowRoute() : std::string();
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent("signup", {{"user", nickName}, {"pre_state", preState}, {"fm_from", inflow}});
  // The id is set before the attribution event is logged, so the event is sent with the id already
  // known. Both services get the same three fields.
  agent.attribution().SetCustomerUserId(nickName);
  agent.attribution().LogEvent("signup", {{"user", nickName}, {"pre_state", preState}, {"fm_from", inflow}});
  // The cover stays up until the user record is complete.
  AccountRequests::ReqUserInfo(
      platform::BindToOwner<const UserInfo_Ack&>(Ref(), [this](const UserInfo_Ack& info) { OnUserInfo(info); }),
      nullptr);
}

// The account is there already: a nickname-only account signs in with the typed nickname, a social one
// with its social account.
void UI_Page_Sign_Up::SignInExistingAccount() {
  // One callback serves every outcome below, and it drops the cover first, so none of the branches
  // has to do so itself.
  auto onResult = platform::BindToOwner<int>(Ref(), [this](int result) {
    HideCover();
    if (result == 0) {
      if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Login_Connected"), kToastSeconds);
      Close();
      return;
    }
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Login_Fail", result), kToastSeconds);
  });
  if (!iUser) {
    // Without a user object the callback is run directly with the server error code, which gives
    // the same cleanup and toast as a failed request.
    onResult(IWorldUser::kLoginServerError);
    return;
  }
  if (snsType == static_cast<int32_t>(SNS_Type::Guest)) {
    iUser->Login(inputNickName ? inputNickName->Text() : std::string(), onResult);
    return;
  }
  // SocialLogin reports four values where onResult takes one, so a small lambda forwards the code.
  // It captures only onResult, which is already bound to the page, and not this.
  iUser->SocialLogin(
      static_cast<SNS_Type>(snsType), snsId, accessToken, ctype,
      [onResult](int err, const std::string&, const std::string&, const std::string&) { onResult(err); });
}

void UI_Page_Sign_Up::OnUserInfo(const UserInfo_Ack& ack) {
  if (iUser) {
    if (UserPrefs* user = iUser->User()) {
      user->nickName = ack.nick_nm;
      user->user_key = ack.user_key;
      user->level = ack.lv;
      user->minor = ack.minor;
      user->di = ack.di;
      user->parental_chk = ack.parental_chk;
    }
    iUser->SetExp(ack.exp);
    iUser->SetCoin(ack.coin_user);
    iUser->SetEnergy(ack.energy_user);
    // Saved after every field and balance is set, and before the messages below, so a screen that
    // refreshes on them finds the finished record.
    iUser->SaveUserInfoPrefs();
  }
  if (iGameState) {
    for (eRefreshType type : kRefreshOnSignUp) iGameState->SendMessage(RefreshMessage(type), false);
    // A new account is signed in as well: the screens beneath hear it as they do after a sign-in.
    iGameState->SendMessage(LoginMessage(), false);
  }
  if (auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Common_A>() : nullptr) {
    popup->Set(TxtMgr::Get("Alert_Congratulation_Join_Service"), TxtMgr::Get("Alert_Congratulation_Join_Service_Desc"),
               ePopupBtnType::Confirm);
    popup->SetButtonText(TxtMgr::Get("LikeIt"));
    // The page closes when the popup is answered, whichever result it gives. The handler is bound
    // to the page, since the popup is a separate object.
    popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult) { Close(); });
  }
  const std::string deviceToken = FirebaseAgent::Instance().Token;
  // Sent only when a device token has been obtained. The reply is not needed, hence the null
  // callbacks.
  if (!deviceToken.empty()) ServiceRequests::ReqSetDeviceToken(deviceToken, nullptr, nullptr);
  // This handler uses the FirebaseAgent instance and nothing of the page, so it needs no binding
  // and still works after the page has closed.
  ServiceRequests::ReqNewNoti([](const NewNoti_Ack& noti) { FirebaseAgent::Instance().OnNewNotice(noti.new_notif); },
                              nullptr);
  HideCover();
}

// ---- cover --------------------------------------------------------------------------------------

void UI_Page_Sign_Up::ShowCover() {
  if (!iGameUI) return;
  iGameUI->ShowLoadingUI(true, true);
  // Remembers that the cover is this page's own, so that Dispose does not take down one put up by
  // another screen.
  holdsCover_ = true;
}

void UI_Page_Sign_Up::HideCover() {
  if (!iGameUI) return;
  iGameUI->HideLoadingUI();
  holdsCover_ = false;
}

// A page left by the back key while its registration is out hears no more replies: the cover it put up
// goes with it.
void UI_Page_Sign_Up::Dispose(bool disposing) {
  // A second call ends here, so the base class is disposed just once. The cover must go before
  // Base::Dispose, while the page's members can still be used.
  if (disposedValue) return;
  if (holdsCover_ && host_.Alive()) HideCover();
  Base::Dispose(disposing);
}

// ---- leaving ------------------------------------------------------------------------------------

platform::Routine UI_Page_Sign_Up::OnEndLoad() { co_await PlayReverse_TP(false); }

void UI_Page_Sign_Up::Close() {
  if (!iGameState) return;
  // The exit animation starts only if the page's object still exists when the pop reaches it;
  // otherwise an empty routine lets the pop go on.
  platform::ObjectRef self(&gameObject());
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kCloseCmd), [this, self]() -> platform::Routine {
    if (!self) return platform::Routine();
    return OnEndLoad();
  });
}

void UI_Page_Sign_Up::ShowPopup(const std::string& title, const std::string& text) {
  if (auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Common_A>() : nullptr)
    popup->Set(title, text, ePopupBtnType::Confirm);
}

// ---- template -----------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_Sign_Up::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  GameObject* r = root.get();
  auto* view = root->AddComponent<UI_Page_Sign_Up>();
  view->textTitle = Label("TextTitle", r, kTitlePlace);
  platform::Text* closeLabel = nullptr;
  view->btnClose = TextButton("BtnClose", r, kCloseButtonPlace, kCloseButtonSize, closeLabel);

  view->textNickName = Label("TextNickName", r, kNickNameCaptionPlace);
  GameObject* input = Place("InputNickName", r, kNickNamePlace, kNickNameSize);
  input->AddComponent<platform::Image>();
  view->inputNickName = ZRInputField::Build(*input);
  view->btnCheckNickName =
      TextButton("BtnCheckNickName", r, kCheckButtonPlace, kCheckButtonSize, view->textCheckNickName);

  view->textBirth = Label("TextBirth", r, kBirthCaptionPlace);
  view->btnBirthDate = TextButton("BtnBirthDate", r, kBirthButtonPlace, kWideRowSize, view->textBirthDate);
  view->textGuide = Label("TextGuide", r, kGuidePlace);

  float y = kFirstToggleY;
  auto row = [&y] {
    // Hands out the current row and moves y down for the next call, so the order of the calls
    // below is the order on screen.
    const float at = y;
    y -= kToggleStep;
    return at;
  };
  view->toggleAll = MakeToggle("ToggleAll", r, {kToggleX, row()}, view->textToggleAll);
  // Stored because the toggle and its "see more" button share the row; a second call to row()
  // would put the button one row lower.
  const float serviceY = row();
  view->toggleServiceTerm = MakeToggle("ToggleServiceTerm", r, {kToggleX, serviceY}, view->textToggleServiceTerm);
  view->btnSeeServiceTerm =
      TextButton("BtnSeeServiceTerm", r, {kSeeMoreX, serviceY}, kSeeMoreSize, view->textSeeServiceTerm);
  const float privacyY = row();
  view->togglePrivacy = MakeToggle("TogglePrivacy", r, {kToggleX, privacyY}, view->textTogglePrivacy);
  view->btnSeePrivacy = TextButton("BtnSeePrivacy", r, {kSeeMoreX, privacyY}, kSeeMoreSize, view->textSeePrivacy);
  const float paidY = row();
  view->toggleAdult = MakeToggle("ToggleAdult", r, {kToggleX, paidY}, view->textToggleAdult);
  view->btnPaymentTerm = TextButton("BtnPaymentTerm", r, {kSeeMoreX, paidY}, kSeeMoreSize, view->textPaymentTerm);
  // The marketing row has no terms page to open, so its position is needed once and is used
  // directly.
  view->toggleMarketing = MakeToggle("ToggleMarketing", r, {kToggleX, row()}, view->textToggleMarketing);

  view->btnRegister = TextButton("BtnRegister", r, kRegisterPlace, kWideRowSize, view->textRegister);
  // Same place and size as the register button, so swapping the two does not shift the layout.
  view->objRegisterBtnOff = Place("ObjRegisterBtnOff", r, kRegisterPlace, kWideRowSize);
  view->objRegisterBtnOff->AddComponent<platform::Image>();
  // Last, so that the picker lies above everything else while it is shown.
  view->dateTimeScroller = DateTimeScroller::BuildUnder(r);
  return root;
}

}  // namespace UI
