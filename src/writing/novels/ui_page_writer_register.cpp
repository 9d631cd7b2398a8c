/*
 * Drives a form whose register button is live only while the e-mail field has text, the agreement
 * mark is on and the identity check has passed. InitAfterCreation fetches the user and wires the
 * title bar and agreement; Start resets the looks and binds the other buttons. Update then polls
 * the form each frame and notices a verification page that was closed. A tap on register checks
 * the e-mail format, sends the request, and on success updates the local user, tells the game
 * state and calls the owner. Three latches keep verification, terms and registration each to one
 * request at a time.
 */
#include "writing/novels/ui_page_writer_register.h"

#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "app/views/template_parts.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/home_requests.h"
#include "net/messages/account_messages.h"
#include "net/messages/support_messages.h"
#include "net/shop_requests.h"
#include "services/sign_in/pass_auth.h"
#include "services/utilities/utilities.h"
#include "services/webview/setting_webview_state_param.h"
#include "services/webview/ui_popup_webview.h"
#include "services/world/screen_routes.h"
#include "writing/novels/writer_register_message.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using parts::TextButton;
using platform::GameObject;
using platform::Vector2;

// The row heights below are offsets from the top of the scroll content, so a more negative y lies
// lower. With centred pivots the agreement row spans -440 to 280 and the terms button 280 to 440:
// they share one line of 880, the width of the other rows, so changing one x or width means
// changing the other.
constexpr float kTitleBarHeight = 150;
constexpr float kRegisterBarHeight = 160;
constexpr float kContentHeight = 1400;
constexpr Vector2 kRowSize{880, 110};
constexpr Vector2 kMarkSize{60, 60};
constexpr Vector2 kTermSize{160, 110};
constexpr float kNickNameY = -80;
constexpr float kEmailCaptionY = -220;
constexpr float kEmailY = -320;
constexpr float kPassAuthY = -480;
constexpr float kAgreeY = -640;
constexpr float kAgreeX = -80;
constexpr Vector2 kAgreeSize{720, 110};
constexpr float kTermX = 360;
constexpr Vector2 kRegisterSize{1000, 140};
constexpr float kRegisterY = 80;

// A row pinned to the top of the scroll content at height y.
GameObject* Row(const char* name, GameObject* content, float x, float y, Vector2 size) {
  GameObject* go = Place(name, content, {x, y}, size);
  // Both anchors go to the middle of the top edge, so x counts from the centre and y from the top:
  // kEmailY of -320 puts the e-mail row 320 below it.
  go->transform().anchorMin = {0.5f, 1};
  go->transform().anchorMax = {0.5f, 1};
  return go;
}

// A part of a two-look button: a picture with its label, filling the button.
GameObject* Look(const char* name, GameObject* button, const char* textKey) {
  GameObject* go = GameObject::Create(name, button);
  go->transform().Stretch();
  // The look covers the whole button, so its picture must not catch the touch meant for the button
  // below.
  go->AddComponent<platform::Image>()->raycastTarget = false;
  Label("Text", go)->text = TxtMgr::Get(textKey);
  return go;
}

}  // namespace

// ---- set-up -------------------------------------------------------------------------------------

void UI_Page_Writer_Register::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUI = ui;
  // Stays null without a UI or a user world; each later use tests it, and the nickname is then
  // left blank.
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  if (txtNickName) txtNickName->text = user ? user->nickName : std::string();
  if (titleBar) {
    titleBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    titleBar->SetTitle(TxtMgr::Get("Page_Writer_Register_Title"));
    // onClickClose is looked up at the tap, so the state may set it after this method has run.
    titleBar->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (onClickClose) onClickClose();
    });
  }
  if (toggleAgree)
    toggleAgree->onClick().Subscribe(lifetime(), [this] {
      // The mark's active flag is itself the record of the agreement; IsAgreed reads it back, so
      // hiding the mark for any other reason would withdraw the agreement.
      if (objAgreeOn) objAgreeOn->SetActive(!objAgreeOn->activeSelf());
      RefreshRegisterButton();
    });
}

void UI_Page_Writer_Register::Start() {
  Base::Start();
  if (objAgreeOn) objAgreeOn->SetActive(false);
  if (inputEmail) inputEmail->SetPlaceHolderText(TxtMgr::Get("WriterRegister_Email_Placeholder"));
  // Buttons the template did not fill in are passed over, and the handler is called through its
  // member pointer at the tap.
  auto bind = [this](platform::Button* button, void (UI_Page_Writer_Register::*onClick)()) {
    if (button) button->onClick().Subscribe(lifetime(), [this, onClick] { (this->*onClick)(); });
  };
  bind(btnRegisterOn, &UI_Page_Writer_Register::OnClickRegister);
  bind(btnTerm, &UI_Page_Writer_Register::OnClickTerm);
  bind(passAuth, &UI_Page_Writer_Register::OnClickPassAuth);
  if (objPassAuthOn) objPassAuthOn->SetActive(true);
  if (objPassAuthOff) objPassAuthOff->SetActive(false);
  if (passAuth) passAuth->interactable = true;
  RefreshRegisterButton();
}

void UI_Page_Writer_Register::Update() {
  // Nothing here listens for changes of the e-mail text, so this refresh each frame is what lets
  // typing or clearing the field switch the button.
  RefreshRegisterButton();
  // A cancelled verification reports nothing: once its page is gone the button takes a tap again.
  if (passAuthHold_) {
    const auto* page = iUI ? iUI->GetUILoaded<UI_Popup_Webview>() : nullptr;
    const bool shown = page && page->gameObject().activeInHierarchy();
    // The page may take some frames to appear after the tap. Until it has been seen once, its
    // absence does not count as closing: not loaded, hold kept; shown, marked as seen; gone again,
    // hold released.
    if (shown) passAuthPageSeen_ = true;
    if (passAuthPageSeen_ && !shown) {
      passAuthHold_.Release();
      // An empty hold ends this watch until the next tap stores a new one.
      passAuthHold_ = {};
    }
  }
}

void UI_Page_Writer_Register::ScrollToTop() {
  // A normalized height of 1 is the top of the content.
  if (scroll) scroll->SetNormalizedPosition({0, 1});
}

// ---- register button ----------------------------------------------------------------------------

bool UI_Page_Writer_Register::IsAgreed() const { return objAgreeOn && objAgreeOn->activeSelf(); }

bool UI_Page_Writer_Register::IsRegisterEnabled() const {
  // Any text is enough here; its format is checked only at the tap, where a bad address can be
  // answered with a popup.
  return inputEmail && !inputEmail->Text().empty() && IsAgreed() && passAuthPassed;
}

void UI_Page_Writer_Register::RefreshRegisterButton() {
  const bool enabled = IsRegisterEnabled();
  if (btnRegisterOn) btnRegisterOn->gameObject().SetActive(enabled);
  if (btnRegisterOff) btnRegisterOff->SetActive(!enabled);
}

// ---- identity verification ----------------------------------------------------------------------

void UI_Page_Writer_Register::OnClickPassAuth() {
  if (passAuthPassed) return;
  TapLatch::Hold hold = passAuthLatch_.TryHold();
  // No hold means an earlier attempt is still open, and a second one must not start beside it.
  if (!hold) return;
  // Kept in a member, not only in the callback, because Update has to release it when the user
  // closes the page without a result. Both fields are set before the call, so even a result
  // arriving during it would find the hold to release.
  passAuthHold_ = hold;
  passAuthPageSeen_ = false;
  PassAuth::TryAuthentication(iUI, PassAuth::AuthType::Writer,
                              platform::BindToOwner<const std::string&>(Ref(),
                                                                        [this](const std::string& result) {
                                                                          // Released before the result is judged, so a failed
                                                                          // verification leaves the button ready for another
                                                                          // try.
                                                                          passAuthHold_.Release();
                                                                          passAuthHold_ = {};
                                                                          OnPassAuthComplete(result);
                                                                        }),
                              true);
}

void UI_Page_Writer_Register::OnPassAuthComplete(const std::string& result) {
  // A repeated success stops here too; otherwise it would ask for the reward a second time.
  if (result != PassAuth::kSuccess || passAuthPassed) return;
  if (objPassAuthOn) objPassAuthOn->SetActive(false);
  if (objPassAuthOff) objPassAuthOff->SetActive(true);
  if (passAuth) passAuth->interactable = false;
  // Must be set before the refresh below, which reads it through IsRegisterEnabled.
  passAuthPassed = true;
  RefreshRegisterButton();
  // The reward is a bonus: a refused or failed one keeps the verification and says nothing.
  AccountRequests::ReqPassRewardCoin(kRewardCoinKey,
                                     platform::BindToOwner<const PassReward_Ack&>(
                                         Ref(),
                                         [this](const PassReward_Ack& ack) {
                                           // Only the coin count depends on the answer's code; the
                                           // refresh message goes out for a refused reward as
                                           // well, since the verification stands either way.
                                           if (ack.result.err == 0 && iUser) iUser->SetCoin(ack.coin);
                                           if (iGameState)
                                             iGameState->SendMessage(RefreshMessage(eRefreshType::WriterRegist), true);
                                         }),
                                     [](const Http_Ack_Error&) {});
}

// ---- terms --------------------------------------------------------------------------------------

void UI_Page_Writer_Register::OnClickTerm() {
  // Held from the tap to the answer, so quick taps cannot stack several terms pages.
  TapLatch::Hold hold = termLatch_.TryHold();
  if (!hold) return;
  HomeRequests::ReqViewTerms(
      kPersonalInfoTerms,
      platform::BindToOwner<const ViewTerms_Ack&>(Ref(),
                                                  [this, hold](const ViewTerms_Ack& ack) {
                                                    // Comes before the error test, so a refusal also
                                                    // frees the terms button.
                                                    hold.Release();
                                                    if (ack.result.err != 0 || !iGame) return;
                                                    auto param = std::make_shared<SettingWebviewStateParam>();
                                                    param->url = ack.URL;
                                                    param->pageTitle = TxtMgr::Get("Setting_PersonalInfo");
                                                    PushOverCurrent(*iGame, eScreenTarget::SettingWebView, param);
                                                  }),
      nullptr);
}

// ---- registration -------------------------------------------------------------------------------

void UI_Page_Writer_Register::OnClickRegister() {
  // Passing this test also guarantees that inputEmail is not null for the next line.
  if (!IsRegisterEnabled() || registerLatch_.IsHeld()) return;
  const std::string email = inputEmail->Text();
  if (!Utilities::IsValidEmailString(email)) {
    if (iUI) iUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Email_Format_Error"));
    return;
  }
  // Taken only after the format check, so the return above has nothing to release. The latch was
  // found free at the top, and nothing in between takes it.
  TapLatch::Hold hold = registerLatch_.TryHold();
  // The bank account is given later, with the income settings.
  ShopRequests::ReqWriterRegister(email, 0, std::string(), std::string(), passAuthPassed ? 1 : 0,
                                  platform::BindToOwner<const Default_Ack&>(Ref(),
                                                                            [this, hold](const Default_Ack& ack) {
                                                                              // The refusal path in OnRegister relies on this
                                                                              // release to allow another try; the success path
                                                                              // closes the latch itself.
                                                                              hold.Release();
                                                                              OnRegister(ack);
                                                                            }),
                                  nullptr);
}

void UI_Page_Writer_Register::OnRegister(const Default_Ack& ack) {
  // A refusal is told, and everything the user gave stays for another try.
  if (ack.result.err != 0) {
    if (iGame) iGame->HandleCommonError(ack.result.err);
    return;
  }
  registerLatch_.Close();
  // Updated before the message is sent, so a receiver that reads the writer type finds the new
  // one.
  if (UserPrefs* user = iUser ? iUser->User() : nullptr) user->writerType = eWriterType::Normal;
  if (iGameState) iGameState->SendMessage(WriterRegisterMessage(), true);
  if (iUI) iUI->ShowToastMessage(TxtMgr::Get("Alert_Writer_Regist_Completed"), kToastSeconds);
  // Comes last, so nothing here touches the page after the state has reacted, whatever it does
  // with the page.
  if (onSucceedRegister) onSucceedRegister();
}

// ---- template -----------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_Writer_Register::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_Writer_Register>();
  page->titleBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TitleBar");

  GameObject* body = GameObject::Create("Scroll", root.get());
  body->transform().Stretch();
  // The scroll area fills the page except for the two bars: on a page 1600 high it gets 1600 - 150
  // - 160 = 1290, and the content of 1400 scrolls by the remaining 110.
  body->transform().SetOffsetMax({0, -kTitleBarHeight});
  body->transform().SetOffsetMin({0, kRegisterBarHeight});
  page->scroll = body->AddComponent<platform::ScrollRect>();
  page->scroll->horizontal = false;
  GameObject* content = GameObject::Create("Content", body);
  // Stretched between the left and right edges and hung from the top, so a sizeDelta of 0 in x
  // means the full width, and a new height grows downwards without moving the rows.
  content->transform().anchorMin = {0, 1};
  content->transform().anchorMax = {1, 1};
  content->transform().pivot = {0.5f, 1};
  content->transform().sizeDelta = {0, kContentHeight};
  page->scroll->SetContent(content);

  page->txtNickName = Label("TxtNickName", Row("NickName", content, 0, kNickNameY, kRowSize));
  Label("TxtEmail", Row("EmailCaption", content, 0, kEmailCaptionY, kRowSize))->text =
      TxtMgr::Get("WriterRegister_Email");
  GameObject* email = Row("InputEmail", content, 0, kEmailY, kRowSize);
  email->AddComponent<platform::Image>();
  page->inputEmail = ZRInputField::Build(*email);

  GameObject* pass = Row("BtnPassAuth", content, 0, kPassAuthY, kRowSize);
  pass->AddComponent<platform::Image>();
  page->passAuth = pass->AddComponent<platform::Button>();
  // Both looks lie on the same button; Start shows the first, and OnPassAuthComplete swaps them.
  page->objPassAuthOn = Look("ObjPassAuthOn", pass, "WriterRegister_PassAuth");
  page->objPassAuthOff = Look("ObjPassAuthOff", pass, "WriterRegister_PassAuth_Done");

  GameObject* agree = Row("ToggleAgree", content, kAgreeX, kAgreeY, kAgreeSize);
  agree->AddComponent<platform::Image>();
  page->toggleAgree = agree->AddComponent<platform::Button>();
  // Counted from the row's centre: -720 / 2 + 40 = -320, which leaves 10 between the row's left
  // edge and a mark 60 wide.
  page->objAgreeOn = Place("ObjAgreeOn", agree, {-kAgreeSize.x / 2 + 40, 0}, kMarkSize);
  page->objAgreeOn->AddComponent<platform::Image>()->raycastTarget = false;
  Label("Text", agree)->text = TxtMgr::Get("WriterRegister_Agree");
  platform::Text* termLabel = nullptr;
  page->btnTerm = TextButton("BtnTerm", Row("Term", content, kTermX, kAgreeY, kTermSize), {}, kTermSize, termLabel);
  termLabel->text = TxtMgr::Get("WriterRegister_Terms");

  // A bar without size, serving only as a point 80 above the bottom edge. The buttons of height
  // 140 centred on it reach from 10 to 150, inside the 160 the scroll area leaves free.
  GameObject* bar = Place("RegisterBar", root.get(), {}, {});
  bar->transform().anchorMin = {0.5f, 0};
  bar->transform().anchorMax = {0.5f, 0};
  bar->transform().anchoredPosition = {0, kRegisterY};
  platform::Text* registerLabel = nullptr;
  page->btnRegisterOn = TextButton("BtnRegisterOn", bar, {}, kRegisterSize, registerLabel);
  registerLabel->text = TxtMgr::Get("WriterRegister_Register");
  page->btnRegisterOff = Place("BtnRegisterOff", bar, {}, kRegisterSize);
  // This look has a picture but no button component, so a tap on it starts nothing.
  page->btnRegisterOff->AddComponent<platform::Image>()->color = {0.8f, 0.8f, 0.8f, 1};
  Label("Text", page->btnRegisterOff)->text = TxtMgr::Get("WriterRegister_Register");
  // A new page has no agreement or verification yet, so it starts with the grey look alone.
  page->btnRegisterOn->gameObject().SetActive(false);
  return root;
}

}  // namespace UI
