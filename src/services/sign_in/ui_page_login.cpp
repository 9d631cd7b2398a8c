/*
 * Runs the sign-in screen, whose provider taps take one of two paths. The in-app path gets its
 * answer in the callback of the same call. The browser path only sets flags and leaves; when the
 * app regains focus, OnApplicationFocus asks the backend for the token left for this device, and
 * OnSocialGetToken then signs in with it. The shared members snsType, isTryWebBrowerLogin and
 * isRequestingToken carry the attempt between those steps. A successful sign-in ends in
 * OnCompleteLogin, which closes the page and refreshes the screens beneath, while an account
 * without a user moves on to the sign-up state.
 */
#include "services/sign_in/ui_page_login.h"

#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/state_messages.h"
#include "app/views/template_parts.h"
#include "content/config/app_config.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/messages/account_messages.h"
#include "platform/device/device.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "services/sign_in/sign_up_state_param.h"
#include "services/sign_in/state_sign_up.h"
#include "services/world/sign_in_result_gate.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kToastSeconds = 1;
// The social account has no user yet: sign-up follows.
constexpr int kNoUserYet = 18;
// The backend keeps no browser sign-in for this device.
constexpr int kNoTokenForDevice = 1;
// Closing pops without a slide of the screen beneath, and puts it first among its siblings.
constexpr int kCloseCmd = GameState::AbstractGameState::STOP_TWEENING | GameState::AbstractGameState::FIRST_SIBLING;

constexpr Vector2 kTitlePlace{0, 700};
constexpr Vector2 kWelcomePlace{0, 520};
constexpr Vector2 kCaptionPlace{0, 260};
constexpr Vector2 kProviderButtonSize{800, 120};
constexpr float kFirstProviderY = 110;
// Rows are 120 high, so a step of 150 leaves a gap of 30: from 110 the four buttons land at 110,
// -40, -190 and -340.
constexpr float kProviderStep = 150;
constexpr Vector2 kTestAreaPlace{0, -620};
constexpr Vector2 kTestAreaSize{800, 260};
// This place and the next are relative to the test area, not to the page. At 65 and -65 with a
// height of 110, the two rows keep 20 between them and fit the area's 260.
constexpr Vector2 kNickNamePlace{0, 65};
constexpr Vector2 kTestButtonPlace{0, -65};
constexpr Vector2 kTestRowSize{800, 110};
constexpr Vector2 kCloseButtonPlace{460, 860};
constexpr Vector2 kCloseButtonSize{120, 120};

// What a successful sign-in refreshes beneath the sign-in screen, in this order.
constexpr eRefreshType kRefreshOnLogin[] = {eRefreshType::Bookmark,     eRefreshType::FavoriteNovel,
                                            eRefreshType::RecentNovels, eRefreshType::Home_JoinState,
                                            eRefreshType::Workroom,     eRefreshType::SettingLogin};

using parts::Label;
using parts::Place;
using parts::TextButton;

// Reports of this screen say whether a value was there, never the value: the device identifier and
// the social id name a person.
std::string Presence(const std::string& value) { return value.empty() ? "[none]" : "[set]"; }

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Works by exclusion: every target other than Live and PC counts as a test target, including one
// added to the enum later.
bool OnTestTarget() {
  using Target = PelkoNetwork::Transaction::eTarget;
  const Target target = PelkoNetwork::Transaction::TARGE;
  return target != Target::Live && target != Target::PC;
}

}  // namespace

// Hides the test area first, since whether it may be seen depends on the config, which
// InitAfterCreation reads. Each widget pointer is checked by itself, so a template that lacks one
// still gets its other texts.
void UI_Page_Login::Awake() {
  Base::Awake();
  if (objTest) objTest->SetActive(false);
  if (textBtnsTitle) textBtnsTitle->text = TxtMgr::Get("Login_Btns_Title");
  if (textApple) textApple->text = TxtMgr::Get("Login_Apple_Btn");
  if (textGoogle) textGoogle->text = TxtMgr::Get("Login_Google_Btn");
  if (textNaver) textNaver->text = TxtMgr::Get("Login_Naver_Btn");
  if (textKakao) textKakao->text = TxtMgr::Get("Login_Kakao_Btn");
  if (textTitle) textTitle->text = TxtMgr::Get("Login_Title");
  if (textWelcome) textWelcome->text = TxtMgr::Get("Login_Welcome");
  if (textTestLogin) textTestLogin->text = TxtMgr::Get("Login_Guest_Btn");
  if (inputNickName) inputNickName->SetPlaceHolderText(TxtMgr::Get("Login_Guest_Placehold"));
}

void UI_Page_Login::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  // Null when the host does not implement IGameUGS. The reports further down are then skipped, and
  // the rest of the flow goes on without them.
  iGameUGS = dynamic_cast<IGameUGS*>(ui);

  const AppConfig* config = iApp ? iApp->Config() : nullptr;
  const bool useGuestLogin = config && config->version_check.use_guest_login;
  // Both conditions must hold: on the Live target the area stays hidden even if the config allows
  // guest login, and with no config it stays hidden on every target.
  if (objTest) objTest->SetActive(OnTestTarget() && useGuestLogin);

  // Subscriptions are tied to lifetime() because the handlers capture this. A button missing from
  // the template is skipped.
  auto bind = [this](platform::Button* button, std::function<void()> onClick) {
    if (button) button->onClick().Subscribe(lifetime(), std::move(onClick));
  };
  bind(buttonKakao, [this] { SocialLoginInApp(SNS_Type::Kakao); });
  bind(buttonNaver, [this] { SocialLoginInApp(SNS_Type::Naver); });
  bind(buttonGoogle, [this] { SocialLoginInBrowser(SNS_Type::Google); });
  bind(buttonApple, [this] { SocialLoginInBrowser(SNS_Type::Apple); });
  bind(buttonTestLogin, [this] { GoToNext_Temp(); });
  bind(buttonClose, [this] { Close(); });
}

// ---- in-app sign-in -----------------------------------------------------------------------------

void UI_Page_Login::SocialLoginInApp(SNS_Type type) {
  if (!iUser) return;
  // The reply comes later and its handler uses this, so it is bound to the page's Ref() instead of
  // being passed as a bare lambda.
  iUser->SocialLogin_Webview(
      type, platform::BindToOwner<int, const std::string&, const std::string&, const std::string&>(
                Ref(), [this, type](int err, const std::string&, const std::string& snsId, const std::string& token) {
                  // The token handed to sign-up is the one delivered with this reply. A code other
                  // than 18 or 0 changes nothing on the page, so the user can tap a provider
                  // again.
                  if (err == kNoUserYet)
                    GoToSignUp(type, snsId, token);
                  else if (err == 0)
                    OnCompleteLogin();
                }));
}

// ---- browser sign-in ----------------------------------------------------------------------------

void UI_Page_Login::SocialLoginInBrowser(SNS_Type type) {
  if (!iUser) return;
  // Both members are set before the browser opens, because OnApplicationFocus reads them on
  // return. The callback given to SocialLogin_WebBrowser is empty: the outcome is fetched on
  // focus, not delivered here.
  snsType = type;
  isTryWebBrowerLogin = true;
  iUser->SocialLogin_WebBrowser(type, [](const std::string&) {});
}

void UI_Page_Login::OnApplicationFocus(bool focus) {
  Base::OnApplicationFocus(focus);
  // Goes on only when focus is gained, a browser attempt is pending and no token request is out.
  // Ordinary switches between apps therefore end here.
  if (!focus || !isTryWebBrowerLogin || isRequestingToken) return;
  platform::Runtime& runtime = platform::Runtime::Instance();
  // An identifier stored in the preferences wins over the device's own. It has to be the one the
  // token was left under, or the backend finds nothing for it.
  identifier = runtime.prefs().HasKey(kIdentifierKey) ? runtime.prefs().GetString(kIdentifierKey)
                                                      : runtime.device().DeviceUniqueIdentifier();
  // Without a user object this counts as having no token, so the request can still go out. The
  // reply handler checks iUser again before it signs in.
  const bool hasToken = iUser && iUser->HasToken();
  if (!hasToken && !identifier.empty()) {
    isRequestingToken = true;
    AccountRequests::ReqSocialGetToken(snsType, identifier,
                                       platform::BindToOwner<const SocialGetToken_Ack&>(
                                           Ref(), [this](const SocialGetToken_Ack& ack) { OnSocialGetToken(ack); }));
    return;
  }
  // Reached when the user already holds a token or the identifier is empty. The attempt is
  // reported and dropped, so the next focus event does not report it again.
  if (iGameUGS)
    iGameUGS->AddUserReport(
        eUserReportCategory::Error, "소셜로그인실패",
        platform::text::Format("iUser.HasToken:{0}, identifier:{1}", BoolText(hasToken), Presence(identifier)), true);
  isTryWebBrowerLogin = false;
}

void UI_Page_Login::OnSocialGetToken(const SocialGetToken_Ack& ack) {
  // Both flags are cleared before the result is looked at, so each early return below leaves the
  // page ready for a new attempt.
  isRequestingToken = false;
  isTryWebBrowerLogin = false;
  const int err = ack.result.err;
  if (err == kNoTokenForDevice) {
    if (iGameUI) iGameUI->ShowToastMessage(eToastIconType::SadFace, TxtMgr::Get("Toast_Login_Fail_2"), kToastSeconds);
    // With the stored keys gone, the next browser attempt falls back to the device's own
    // identifier unless a new one has been stored by then.
    ForgetDeviceKeys();
    return;
  }
  if (err != 0) {
    ShowErrorPopup(TxtMgr::Get("Popup_Error_Token"), TxtMgr::Get("Popup_Error_Login_1", err));
    if (iGameUGS)
      iGameUGS->AddUserReport(eUserReportCategory::Error, platform::text::Format("Error Code:{0}", err),
                              platform::text::Format("토큰 오류:[{0}], snsType:[{1}] - identifier:{2}", err,
                                                     NameOf(snsType), Presence(identifier)),
                              true);
    return;
  }
  // The token left under this device's identifier counts only for the provider the user tapped.
  if (!SignInResultGate(snsType).Admits(ack.snstoken.sns_type)) {
    ForgetDeviceKeys();
    return;
  }
  if (!iUser) return;
  // Copied out of the ack because the handler below runs after this method has returned, and the
  // ack is only a reference. The handler passes this copy on to sign-up and ignores the last
  // string of its own reply.
  const std::string accessToken = ack.snstoken.accesstoken;
  iUser->SocialLogin(
      static_cast<SNS_Type>(ack.snstoken.sns_type), ack.snstoken.sns_id, accessToken, 0,
      platform::BindToOwner<int, const std::string&, const std::string&, const std::string&>(
          Ref(), [this, accessToken](int err, const std::string& msg, const std::string& snsId, const std::string&) {
            if (err == kNoUserYet)
              GoToSignUp(snsType, snsId, accessToken);
            else
              OnBrowserSignIn(err, msg, snsId);
            // Runs after success, failure and the move to sign-up alike, so the stored identifier
            // serves one sign-in and is not picked up by a later one. Sign-up does not need the
            // keys: it has received the id and the token as arguments.
            ForgetDeviceKeys();
          }));
}

void UI_Page_Login::OnBrowserSignIn(int err, const std::string& msg, const std::string& snsId) {
  if (err == 0) {
    OnCompleteLogin();
    return;
  }
  // One text key serves twice: plain as the title, and with the error code filled in as the body.
  ShowErrorPopup(TxtMgr::Get("Popup_Error_Login_1"), TxtMgr::Get("Popup_Error_Login_1", err));
  // The social access token never goes into a report.
  if (iGameUGS)
    iGameUGS->AddUserReport(eUserReportCategory::Error, platform::text::Format("Error Code:{0}", err),
                            platform::text::Format("로그인 오류:[{0}], snsType:[{1}], msg:[{2}] - snsId:{3}", err,
                                                   NameOf(snsType), msg, Presence(snsId)),
                            true);
}

// Save comes after both deletions, so that one write covers the two keys and neither outlives the
// other in the store.
void UI_Page_Login::ForgetDeviceKeys() {
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  prefs.DeleteKey(kIdentifierKey);
  prefs.DeleteKey(kSnsTypeKey);
  prefs.Save();
}

void UI_Page_Login::ShowErrorPopup(const std::string& title, const std::string& text) {
  if (auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Common_A>() : nullptr)
    popup->Set(title, text, ePopupBtnType::Confirm);
}

// ---- test sign-in -------------------------------------------------------------------------------

void UI_Page_Login::GoToNext_Temp() {
  const std::string nickName = inputNickName ? inputNickName->Text() : std::string();
  // With no nickname typed there is nothing to look up, so the user goes straight to sign-up
  // without social data.
  if (nickName.empty() || !iUser) {
    GoToSignUp();
    return;
  }
  iUser->Login(nickName, platform::BindToOwner<int>(Ref(), [this](int result) {
                 // Any failure, the transport's included, is taken for an unregistered nickname.
                 if (result == 0)
                   OnCompleteLogin();
                 else
                   GoToSignUp();
               }));
}

// ---- leaving ------------------------------------------------------------------------------------

void UI_Page_Login::GoToSignUp(SNS_Type type, const std::string& snsId, const std::string& accessToken) {
  if (!iGameState) return;
  auto param = std::make_shared<SignUpStateParam>();
  // The sender is kept as a weak reference, so the parameter does not prolong the life of the
  // state it came from.
  if (GameState::AbstractGameState* current = iGameState->CurrentState())
    param->senderState = current->weak_from_this();
  param->snsType = static_cast<int32_t>(type);
  param->snsId = snsId;
  param->accessToken = accessToken;
  iGameState->ChangeStateAsync<GameState::StateSignUp>(param, nullptr, true);
}

void UI_Page_Login::GoToSignUp() {
  if (!iGameState) return;
  // The plain LoadStateParam has no fields for a social account, which is how this overload
  // differs from the one above: no provider, id or token reaches the sign-up state.
  auto param = std::make_shared<LoadStateParam>();
  if (GameState::AbstractGameState* current = iGameState->CurrentState())
    param->senderState = current->weak_from_this();
  iGameState->ChangeStateAsync<GameState::StateSignUp>(param, nullptr, true);
}

void UI_Page_Login::OnCompleteLogin() {
  // The pointer is copied to a local first, because Close() starts the removal of this page and
  // the messages below should not depend on its members.
  IGameState* states = iGameState;
  Close();
  if (!states) return;
  // The sign-in screen is still current while its pop begins: these reach only the screens beneath.
  for (eRefreshType type : kRefreshOnLogin) states->SendMessage(RefreshMessage(type), false);
  // Sent last, so the listeners beneath have had their six refresh messages before they hear of
  // the sign-in itself.
  states->SendMessage(LoginMessage(), false);
}

void UI_Page_Login::Close() {
  if (!iGameState) return;
  // The routine is started by the state machine later, when the page's object may already be gone.
  // The reference is tested before this is touched, and an empty routine is returned in that case.
  platform::ObjectRef self(&gameObject());
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kCloseCmd), [this, self]() -> platform::Routine {
    if (!self) return platform::Routine();
    return PlayReverse_TP(false);
  });
}

// ---- template -----------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_Login::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  GameObject* r = root.get();
  // The view keeps raw pointers to widgets that live under root. The caller receives root and with
  // it the ownership of everything the view points to.
  auto* view = root->AddComponent<UI_Page_Login>();
  view->textTitle = Label("TextTitle", r, kTitlePlace);
  view->textWelcome = Label("TextWelcome", r, kWelcomePlace);
  view->textBtnsTitle = Label("TextBtnsTitle", r, kCaptionPlace);
  float y = kFirstProviderY;
  view->buttonKakao = TextButton("BtnKakao", r, {0, y}, kProviderButtonSize, view->textKakao);
  y -= kProviderStep;
  view->buttonNaver = TextButton("BtnNaver", r, {0, y}, kProviderButtonSize, view->textNaver);
  y -= kProviderStep;
  view->buttonGoogle = TextButton("BtnGoogle", r, {0, y}, kProviderButtonSize, view->textGoogle);
  y -= kProviderStep;
  view->buttonApple = TextButton("BtnApple", r, {0, y}, kProviderButtonSize, view->textApple);

  // The input and its button are children of this object, so the single SetActive call on objTest
  // shows or hides both.
  view->objTest = Place("ObjTest", r, kTestAreaPlace, kTestAreaSize);
  GameObject* input = Place("InputNickName", view->objTest, kNickNamePlace, kTestRowSize);
  input->AddComponent<platform::Image>();
  view->inputNickName = ZRInputField::Build(*input);
  view->buttonTestLogin =
      TextButton("BtnTestLogin", view->objTest, kTestButtonPlace, kTestRowSize, view->textTestLogin);

  // TextButton needs somewhere to put its label, but the close button shows no text, so the
  // pointer is dropped.
  platform::Text* closeLabel = nullptr;
  view->buttonClose = TextButton("BtnClose", r, kCloseButtonPlace, kCloseButtonSize, closeLabel);
  return root;
}

}  // namespace UI
