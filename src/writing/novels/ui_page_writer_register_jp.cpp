/*
 * Runs a registration form of real name, birth date, gender and agreement, where each change
 * re-evaluates the confirm button. Confirming raises a loading cover, works out the age from the
 * birth date, and sends the request only for someone old enough. An accepted registration updates
 * the local user, sends the messages that refresh other screens, and then asks for the coin
 * reward, whose answer closes the page. The cover spans both requests, so the early returns, a
 * refusal and the reward's answer each have to take it down.
 */
#include "writing/novels/ui_page_writer_register_jp.h"

#include <optional>
#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/pickers/date_time_scroller.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/states/state_messages.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/messages/account_messages.h"
#include "net/shop_requests.h"
#include "platform/runtime/runtime.h"
#include "services/sign_in/ui_page_sign_up.h"
#include "writing/novels/writer_register_message.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using parts::TextButton;
using platform::GameObject;
using platform::Vector2;

// Sets a chosen date apart from the placeholder shown in the same label.
const platform::Color kChosenDateColor{0, 0, 0, 1};
// The three gender tables share one index, so their entries must stay in the same order.
constexpr const char* kGenderKeys[UI_Page_Writer_Register_JP::kGenderCount] = {"Gender_Male", "Gender_Female",
                                                                               "Gender_None"};
constexpr const char* kGenderNames[UI_Page_Writer_Register_JP::kGenderCount] = {"ToggleMale", "ToggleFemale",
                                                                                "ToggleNone"};
// The code sent is not the index: male is index 0 with code 1, female index 1 with code 0, and
// none is 2 in both.
constexpr int32_t kGenderCodes[UI_Page_Writer_Register_JP::kGenderCount] = {1, 0, 2};

constexpr Vector2 kRowSize{880, 110};
constexpr float kCaptionX = -300;
constexpr float kNickNameY = 700;
constexpr float kNameY = 560;
constexpr float kBirthY = 400;
constexpr float kGenderY = 240;
// Toggles 260 wide at steps of 300 leave gaps of 40; the three reach from -430 to 430, just within
// the row's 880.
constexpr float kGenderStep = 300;
constexpr Vector2 kGenderSize{260, 110};
constexpr float kGuideY = 80;
constexpr float kAgreeY = -60;
constexpr Vector2 kConfirmPlace{0, -700};
constexpr Vector2 kMarkSize{60, 60};

platform::Toggle* MakeToggle(const char* name, GameObject* parent, Vector2 pos, Vector2 size, platform::Text*& label) {
  GameObject* go = Place(name, parent, pos, size);
  go->AddComponent<platform::Image>();
  auto* toggle = go->AddComponent<platform::Toggle>();
  // The mark's centre sits 40 inside the left edge whatever the width: -90 for a gender toggle of
  // 260, -400 for the agreement row of 880.
  toggle->graphic = Place("Checkmark", go, {-size.x / 2 + 40, 0}, kMarkSize);
  toggle->graphic->AddComponent<platform::Image>()->raycastTarget = false;
  // Set after the graphic is assigned and without raising the change event, so building a toggle
  // never looks like a user's choice.
  toggle->SetIsOnWithoutNotify(false);
  label = Label("Label", go);
  return toggle;
}

}  // namespace

int32_t UI_Page_Writer_Register_JP::GenderCode(int index) {
  // An index outside the table, such as the negative one that stands for no choice, gives -1,
  // which no real gender uses.
  return index >= 0 && index < kGenderCount ? kGenderCodes[index] : -1;
}

// ---- set-up -------------------------------------------------------------------------------------

void UI_Page_Writer_Register_JP::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  if (topBar) {
    topBar->Initialize(ui);
    topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("WriterRegister_Title"), true);
    topBar->onClose = platform::BindToOwner<>(Ref(), [this] { Close(); });
  }
  auto set = [](platform::Text* text, const char* key) {
    if (text) text->text = TxtMgr::Get(key);
  };
  set(txtNickNameTitle, "Signup_NickName");
  set(txtName, "RealName");
  set(txtBirthTitle, "Signup_Birth");
  set(txtBirth, "Signup_Birth_Placeholder");
  set(txtGuide, "WriterRegister_Guide");
  set(txtAgree, "WriterRegister_Guide_01");
  set(txtGender, "Gender");
  for (int i = 0; i < kGenderCount; ++i) set(txtGenders[i], kGenderKeys[i]);
  if (inputName) {
    inputName->SetCharacterLimit(kNameLimit);
    inputName->SetLineLimit(1);
    inputName->SetPlaceHolderText(TxtMgr::Get("RealName_Placeholer"));
    // Name, agreement and gender report their own changes and the date arrives through
    // OnSelectDate, so this form needs no check each frame.
    inputName->OnValueChanged().Subscribe(lifetime(), [this](const std::string&) { RefreshConfirm(); });
  }
  if (btnBirth)
    btnBirth->onClick().Subscribe(lifetime(), [this] {
      if (dateTimeScroller) dateTimeScroller->gameObject().SetActive(true);
    });
  if (dateTimeScroller) {
    dateTimeScroller->Init(ui);
    dateTimeScroller->SetupDate(DateTimeScroller::eDateRage::Past);
    dateTimeScroller->SetTitle(TxtMgr::Get("Datetime_Title"));
    // Only the date text is used; the flag that comes with it is ignored.
    dateTimeScroller->onSelectDate = platform::BindToOwner<const std::string&, bool>(
        Ref(), [this](const std::string& date, bool) { OnSelectDate(date); });
    // Hidden once set up; the birth button shows it, and choosing a date hides it again.
    dateTimeScroller->gameObject().SetActive(false);
  }
  if (toggleAgree) toggleAgree->onValueChanged().Subscribe(lifetime(), [this](bool) { RefreshConfirm(); });
  // Each handler keeps its own copy of i, which tells OnGenderChanged which toggle moved.
  for (int i = 0; i < kGenderCount; ++i)
    if (toggleGenders[i])
      toggleGenders[i]->onValueChanged().Subscribe(lifetime(), [this, i](bool isOn) { OnGenderChanged(i, isOn); });
  if (btnConfirm) btnConfirm->onClick().Subscribe(lifetime(), [this] { OnClickConfirm(); });
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  if (txtNickName) txtNickName->text = user ? user->nickName : std::string();
  // Gives the confirm button its first look, before any field has changed.
  RefreshConfirm();
}

// ---- the form -----------------------------------------------------------------------------------

void UI_Page_Writer_Register_JP::OnSelectDate(const std::string& date) {
  // Kept apart from the label because the label is never blank: it starts with a placeholder, so
  // only this string can tell whether a date was chosen.
  birthDate = date;
  if (txtBirth) {
    txtBirth->text = date;
    txtBirth->color = kChosenDateColor;
  }
  if (dateTimeScroller) dateTimeScroller->gameObject().SetActive(false);
  RefreshConfirm();
}

// One gender at a time, and once one is chosen there is always one.
void UI_Page_Writer_Register_JP::OnGenderChanged(int index, bool isOn) {
  if (isOn) {
    // Must be set before the loop. When female (1) replaces male (0), switching male off can call
    // this method again with index 0; as genderIndex is already 1, male stays off. Set after the
    // loop, the branch below would switch male back on.
    genderIndex = index;
    for (int i = 0; i < kGenderCount; ++i)
      if (i != index && toggleGenders[i]) toggleGenders[i]->SetIsOn(false);
  } else if (index == genderIndex && toggleGenders[index]) {
    // A tap on the chosen toggle would leave no gender, so it is put back on, silently, to keep
    // this handler from running again.
    toggleGenders[index]->SetIsOnWithoutNotify(true);
  }
  RefreshConfirm();
}

bool UI_Page_Writer_Register_JP::IsConfirmEnabled() const {
  // The nickname is only displayed and takes no part. A true result also means inputName exists
  // and genderIndex is not negative, which OnClickConfirm relies on when it builds the request.
  return genderIndex >= 0 && inputName && ETCExtension::HasVaue(inputName->Text()) && toggleAgree &&
         toggleAgree->isOn() && !birthDate.empty();
}

void UI_Page_Writer_Register_JP::RefreshConfirm() {
  const bool enabled = IsConfirmEnabled();
  if (objConfirmOn) objConfirmOn->SetActive(enabled);
  if (objConfirmOff) objConfirmOff->SetActive(!enabled);
  // The button object stays visible in both states, so besides swapping pictures it must be made
  // to refuse taps.
  if (btnConfirm) btnConfirm->interactable = enabled;
}

// ---- registration -------------------------------------------------------------------------------

void UI_Page_Writer_Register_JP::OnClickConfirm() {
  if (!IsConfirmEnabled() || confirmLatch_.IsHeld()) return;
  // Goes up before the age check, so the two early returns below must each remove it.
  if (iGameUI) iGameUI->ShowLoadingUI(true, true);
  const std::optional<int> age = UI_Page_Sign_Up::AgeOn(birthDate, platform::Runtime::Instance().LocalNow());
  // Without an age to judge, nothing is sent and the form stays as filled in.
  if (!age) {
    HideCover();
    return;
  }
  // Someone exactly at the minimum age passes. The cover comes off before the popup opens, so that
  // the popup can be answered.
  if (*age < kMinimumAge) {
    HideCover();
    if (auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Common_A>() : nullptr)
      popup->Set(TxtMgr::Get("Title_Cannot_Join"), TxtMgr::Get("Alert_Age_Guide"), ePopupBtnType::Confirm);
    return;
  }
  // Taken only when a request will really follow, so the returns above leave the latch free.
  TapLatch::Hold hold = confirmLatch_.TryHold();
  ShopRequests::ReqWriterRegister_JP(inputName->Text(), birthDate, GenderCode(genderIndex),
                                     platform::BindToOwner<const Default_Ack&>(Ref(),
                                                                               [this, hold](const Default_Ack& ack) {
                                                                                 hold.Release();
                                                                                 OnRegister(ack);
                                                                               }),
                                     nullptr);
}

void UI_Page_Writer_Register_JP::OnRegister(const Default_Ack& ack) {
  if (ack.result.err != 0) {
    // A refusal ends the flow: the cover goes, the error is told, and the entries remain for
    // another try.
    HideCover();
    if (iGame) iGame->HandleCommonError(ack.result.err);
    return;
  }
  confirmLatch_.Close();
  if (UserPrefs* user = iUser ? iUser->User() : nullptr) {
    user->writerType = eWriterType::Normal;
    // The age check came before the request, so an accepted user can be recorded as an adult here.
    user->minor = kAdult;
  }
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Alert_Writer_Regist_Completed"), kToastSeconds);
  // Sent before the reward is requested, so the other screens learn of the registration whatever
  // becomes of the coins.
  if (iGameState) {
    iGameState->SendMessage(WriterRegisterMessage(), true);
    iGameState->SendMessage(RefreshMessage(eRefreshType::WriterRegist), true);
    iGameState->SendMessage(RefreshMessage(eRefreshType::Workroom), true);
  }
  AccountRequests::ReqPassRewardCoin(
      kRewardCoinKey,
      platform::BindToOwner<const PassReward_Ack&>(Ref(), [this](const PassReward_Ack& reward) { OnReward(reward); }),
      nullptr);
}

void UI_Page_Writer_Register_JP::OnReward(const PassReward_Ack& ack) {
  // A refusal here concerns only the coins; the writer type is set and the messages are sent by
  // now.
  if (ack.result.err != 0) {
    if (iGame) iGame->HandleCommonError(ack.result.err);
    HideCover();
    return;
  }
  if (iUser) iUser->SetCoin(ack.coin);
  if (auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Common_AB>() : nullptr)
    popup->Set(TxtMgr::Get("Alert_PersonalVerify_Complete"), ePopupBtnType::Confirm);
  // The page closes while still covered, so the completed form does not show again in between.
  Close();
  HideCover();
}

void UI_Page_Writer_Register_JP::HideCover() {
  if (iGameUI) iGameUI->HideLoadingUI();
}

void UI_Page_Writer_Register_JP::Close() {
  // The owner decides how the page goes away; with no callback set, the page hides itself.
  if (onClickClose)
    onClickClose();
  else
    Hide();
}

// ---- template -----------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_Writer_Register_JP::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  GameObject* r = root.get();
  auto* page = root->AddComponent<UI_Page_Writer_Register_JP>();
  page->topBar = UI_Contents_TotalDepthMenu::BuildUnder(r, "TopBar");
  page->txtNickNameTitle = Label("TxtNickNameTitle", r, {kCaptionX, kNickNameY});
  page->txtNickName = Label("TxtNickName", r, {0, kNickNameY});
  // Captions stand 80 above the centre of their row: 640 for the name row at 560.
  page->txtName = Label("TxtName", r, {kCaptionX, kNameY + 80});
  GameObject* name = Place("InputName", r, {0, kNameY}, kRowSize);
  name->AddComponent<platform::Image>();
  page->inputName = ZRInputField::Build(*name);
  page->txtBirthTitle = Label("TxtBirthTitle", r, {kCaptionX, kBirthY + 80});
  // The button's own label becomes txtBirth, so the placeholder and later the chosen date appear
  // on the button itself.
  page->btnBirth = TextButton("BtnBirth", r, {0, kBirthY}, kRowSize, page->txtBirth);
  page->txtGender = Label("TxtGender", r, {kCaptionX, kGenderY + 80});
  page->toggleGroup = Place("ToggleGroup", r, {0, kGenderY}, kRowSize);
  // i - 1 centres the three toggles on the group: x is -300, 0 and 300.
  for (int i = 0; i < kGenderCount; ++i)
    page->toggleGenders[i] =
        MakeToggle(kGenderNames[i], page->toggleGroup, {(i - 1) * kGenderStep, 0}, kGenderSize, page->txtGenders[i]);
  page->txtGuide = Label("TxtGuide", r, {0, kGuideY});
  page->toggleAgree = MakeToggle("ToggleAgree", r, {0, kAgreeY}, kRowSize, page->txtAgree);
  platform::Text* confirmLabel = nullptr;
  page->btnConfirm = TextButton("BtnConfirm", r, kConfirmPlace, kRowSize, confirmLabel);
  confirmLabel->text = TxtMgr::Get("Btn_Pass_0");
  page->objConfirmOn = Place("ObjConfirmOn", &page->btnConfirm->gameObject(), {}, kRowSize);
  // Both pictures cover the button, so they let touches through to it.
  page->objConfirmOn->AddComponent<platform::Image>()->raycastTarget = false;
  page->objConfirmOff = Place("ObjConfirmOff", &page->btnConfirm->gameObject(), {}, kRowSize);
  page->objConfirmOff->AddComponent<platform::Image>()->raycastTarget = false;
  // Built after the form's other parts, so it comes last among the siblings and lies over them
  // when shown.
  page->dateTimeScroller = DateTimeScroller::BuildUnder(r);
  return root;
}

}  // namespace UI
