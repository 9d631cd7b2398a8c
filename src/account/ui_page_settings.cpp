/*
 * Runs the settings screen: it fills the menu, answers taps on its rows and handles the
 * free-energy banner. Rows report to OnClickMenuElements, which pushes a game state at once, opens
 * a popup or sends a request whose answer pushes the state. The menu's requests share menuLatch_,
 * so one runs at a time, while joining the event uses energyLatch_. Answers are bound to the page
 * with BindToOwner, so they do not touch it once it is gone. InitPage must run before taps count,
 * since it looks up iWorldUser, and a null one is treated as signed out.
 */
#include "account/ui_page_settings.h"

#include <utility>

#include "account/setting_faq_state_param.h"
#include "account/state_setting.h"
#include "account/state_setting_device.h"
#include "account/state_setting_faq.h"
#include "account/state_setting_login_info.h"
#include "account/state_setting_notice.h"
#include "account/state_setting_push_notification.h"
#include "account/state_setting_web_view.h"
#include "account/state_setting_writer_info.h"
#include "account/ui_contents_setting_menus.h"
#include "account/ui_contents_unit_setting_element.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/views/template_parts.h"
#include "content/config/client_settings.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/home_requests.h"
#include "net/messages/account_messages.h"
#include "net/messages/service_messages.h"
#include "net/messages/support_messages.h"
#include "net/service_requests.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "services/sign_in/pass_auth.h"
#include "services/sign_in/state_login.h"
#include "services/webview/setting_webview_state_param.h"
#include "services/webview/ui_popup_webview.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using platform::GameObject;

constexpr float kTopBarHeight = 150;
constexpr float kSectionHeight = 90;
constexpr float kBannerHeight = 200;
constexpr platform::Vector2 kBannerSize{1000, kBannerHeight};

// The terms pages of the menu: the row, the page's kind and its title.
struct TermsRow {
  eSettingMenus menu;
  int termsType;
  const char* titleKey;
};
// termsType goes unchanged to ReqViewTerms and does not follow the order of the rows: personal
// information is 2 and the payment terms are 1.
constexpr TermsRow kTermsRows[] = {
    {eSettingMenus::Terms, 0, "Setting_Terms"},
    {eSettingMenus::PersonalInfo, 2, "Setting_PersonalInfo"},
    {eSettingMenus::PaymentTerms, 1, "Setting_PaymentTerms"},
    {eSettingMenus::Policy, 3, "Setting_Policy"},
};

// Does nothing without a game. When no param is given a new default one is made for the call, so
// the state still receives an object and not null.
template <class State, class Param = LoadStateParam>
void Push(IGame* game, std::shared_ptr<Param> param = std::make_shared<Param>()) {
  if (game) PushOverCurrent<State>(*game, std::move(param));
}

// Returns the empty text so that BuildTemplate can store it in the page; InitAfterCreation writes
// the heading later.
platform::Text* Section(const char* name, GameObject* column) {
  GameObject* go = Place(name, column, {}, {1000, kSectionHeight});
  go->AddComponent<platform::LayoutElement>()->preferredHeight = kSectionHeight;
  return go->AddComponent<platform::Text>();
}

}  // namespace

// ---- set-up -------------------------------------------------------------------------------------

void UI_Page_Settings::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (topUI) topUI->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  if (textEnergyTitle) textEnergyTitle->text = TxtMgr::Get("Free_Energy_1");
  if (textEnergyDesc) textEnergyDesc->text = TxtMgr::Get("Free_Energy_2");
  if (textMyTitle) textMyTitle->text = TxtMgr::Get("MyCategory");
  if (textInfoTitle) textInfoTitle->text = TxtMgr::Get("Settings_Title_2");
  if (textServiceTitle) textServiceTitle->text = TxtMgr::Get("Settings_Title_3");
  if (btnEnergy) btnEnergy->onClick().Subscribe(lifetime(), [this] { OnClickEnergyBanner(); });
}

void UI_Page_Settings::InitPage(std::function<void()> onClickBack) {
  OnClickBack = std::move(onClickBack);
  if (topUI) {
    topUI->SetType(UI_Contents_MainMenuBar::eType::Type_Search).SetTitle(TxtMgr::Get("Setting"));
    // The callback reads OnClickBack at the time of the tap, so it follows the member if InitPage
    // is called again with another function.
    topUI->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (OnClickBack) OnClickBack();
    });
  }
  iWorldUser = iGameUI ? iGameUI->GetWorld<IWorldUser>() : nullptr;
  Refresh();
  OnClickMenuElements(eSettingMenus::None);
}

// Sets up the rows again. What they show depends on the user's data, so this has to follow a
// change such as a finished verification or writer registration.
void UI_Page_Settings::Refresh() {
  if (menuRoot)
    menuRoot->InitContents(iGameUI, platform::BindToOwner<eSettingMenus>(
                                        Ref(), [this](eSettingMenus menu) { OnClickMenuElements(menu); }));
}

void UI_Page_Settings::OpenCompleteWriterReg() {
  // Refreshed first, so the menu behind the notice is already up to date.
  Refresh();
  if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_PersonalVerify_Complete"));
}

void UI_Page_Settings::ScrollToTop() {
  // The vertical position runs from 0 at the bottom to 1 at the top.
  if (scrollRect) scrollRect->SetNormalizedPosition({0, 1});
}

// ---- menu ---------------------------------------------------------------------------------------

void UI_Page_Settings::OnClickMenuElements(eSettingMenus menu) {
  const bool signedIn = iWorldUser && iWorldUser->HasToken();
  // The two cases that need an account leave the switch with break and reach the sign-in notice at
  // the end. The other cases return, and a new case must do so too or the notice appears after it.
  switch (menu) {
    case eSettingMenus::LoginInfo:
      if (!signedIn) break;
      Push<GameState::StateSettingLoginInfo>(iGame);
      return;
    case eSettingMenus::WriterInfo:
      if (!signedIn) break;
      OnClickWriterInfo();
      return;
    case eSettingMenus::PersonalVerify:
      OnClickPersonalVerify();
      return;
    case eSettingMenus::Notices:
      RequestNotice(menu);
      return;
    case eSettingMenus::FAQ:
      RequestFaq(menu);
      return;
    case eSettingMenus::Terms:
    case eSettingMenus::PersonalInfo:
    case eSettingMenus::PaymentTerms:
    case eSettingMenus::Policy:
      // The four rows share this path. Each appears once in the table, so one request is sent per
      // tap.
      for (const TermsRow& row : kTermsRows)
        if (row.menu == menu) RequestTerms(row.termsType, row.titleKey);
      return;
    case eSettingMenus::KakaoRequest:
      if (iApp) platform::Runtime::Instance().device().OpenURL(iApp->Settings().supportChannelUrl);
      return;
    case eSettingMenus::Logout:
      // Follows the row's own title, which offers signing in when there is no token.
      if (!signedIn) {
        Push<GameState::StateLogin>(iGame);
      } else if (onLogOut) {
        // The page does not sign out itself: this is left to whoever set onLogOut, and without it
        // the tap has no effect.
        onLogOut();
      }
      return;
    case eSettingMenus::PushNoti:
      Push<GameState::StateSettingPushNotification>(iGame);
      return;
    case eSettingMenus::DeviceSettings:
      Push<GameState::StateSettingDevice>(iGame);
      return;
    default:
      // Rows that just show something, such as VersionInfo, end here, as does None.
      return;
  }
  if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_No_Login"));
}

void UI_Page_Settings::OnClickWriterInfo() {
  const UserPrefs* user = iWorldUser ? iWorldUser->User() : nullptr;
  // Without a writer profile there is nothing to fetch, so the user is offered registration
  // instead. An answer other than Yes changes nothing.
  if (!user || !user->IsWriter()) {
    if (!iGameUI) return;
    iGameUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Popup_Title_Regist_Writer_Setting"),
                                       TxtMgr::Get("Popup_Select_Register_Writer"), TxtMgr::Get("Popup_Select_Later"),
                                       platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult r) {
                                         if (r != ePopupResult::Yes || !iGame) return;
                                         if (auto* function = iGame->GetWorld<IWorldFunction>())
                                           function->GoToWriterRegister();
                                       }));
    return;
  }
  // The callback keeps a copy of the hold, so the latch stays taken while the request runs and a
  // second tap returns at the check below.
  TapLatch::Hold hold = menuLatch_.TryHold();
  if (!hold) return;
  ServiceRequests::ReqWriterInfo(
      platform::BindToOwner<const WriterInfo_Ack&>(Ref(),
                                                   [this, hold](const WriterInfo_Ack& ack) {
                                                     // Released ahead of the error check; otherwise a
                                                     // refused answer would leave the other menu requests
                                                     // blocked.
                                                     hold.Release();
                                                     if (ack.result.err != 0) return;
                                                     // Stored before the screen is pushed, because the
                                                     // e-mail and bank account rows read their values
                                                     // from WriterUserInfo.
                                                     if (iWorldUser) iWorldUser->SetWriterUserInfo(ack.book_writer);
                                                     Push<GameState::StateSettingWriterInfo>(iGame);
                                                   }),
      nullptr);
}

void UI_Page_Settings::RequestNotice(eSettingMenus menu) {
  if (menu != eSettingMenus::Notices) return;
  TapLatch::Hold hold = menuLatch_.TryHold();
  if (!hold) return;
  // The list is fetched before the screen is pushed, so the notice screen opens with its entries
  // in the param, and a failed answer leaves the user on this page.
  ServiceRequests::ReqInquiryList(
      TxtMgr::GetCountryCode(), kNoticePageSize, 1,
      platform::BindToOwner<const InquiryList_Ack&>(Ref(), [this, hold](const InquiryList_Ack& ack) {
        hold.Release();
        if (ack.result.err != 0) return;
        auto param = std::make_shared<SettingNoticeStateParam>();
        param->datas = ack.notice.data;
        Push<GameState::StateSettingNotice>(iGame, param);
      }));
}

void UI_Page_Settings::RequestFaq(eSettingMenus menu) {
  if (menu != eSettingMenus::FAQ) return;
  // The latch is the one the notices, the terms and the writer info use: tapping FAQ while the
  // notices are still loading does nothing.
  TapLatch::Hold hold = menuLatch_.TryHold();
  if (!hold) return;
  ServiceRequests::ReqFaqList(TxtMgr::GetCountryCode(), kNoticePageSize, 1,
                              platform::BindToOwner<const FaqList_Ack&>(Ref(), [this, hold](const FaqList_Ack& ack) {
                                hold.Release();
                                if (ack.result.err != 0) return;
                                // As with the notices, the entries travel in the param, and the
                                // screen is not pushed on an error.
                                auto param = std::make_shared<SettingFAQStateParam>();
                                param->datas = ack.faq.data;
                                Push<GameState::StateSettingFAQ>(iGame, param);
                              }));
}

void UI_Page_Settings::RequestTerms(int termsType, const std::string& titleKey) {
  TapLatch::Hold hold = menuLatch_.TryHold();
  if (!hold) return;
  // The answer holds the address of the page to show. titleKey is captured by value, since the
  // reference passed in refers to a temporary string that is gone by the time the answer arrives.
  HomeRequests::ReqViewTerms(
      termsType, platform::BindToOwner<const ViewTerms_Ack&>(Ref(), [this, hold, titleKey](const ViewTerms_Ack& ack) {
        hold.Release();
        if (ack.result.err == 0) ShowWebViewContents(ack.URL, TxtMgr::Get(titleKey));
      }));
}

// Expects the title as finished text, not as a text key; RequestTerms looks it up before calling.
void UI_Page_Settings::ShowWebViewContents(const std::string& url, const std::string& title) {
  auto param = std::make_shared<SettingWebviewStateParam>();
  param->url = url;
  param->pageTitle = title;
  Push<GameState::StateSettingWebView>(iGame, param);
}

// ---- identity verification ----------------------------------------------------------------------

void UI_Page_Settings::OnClickPersonalVerify() {
  const UserPrefs* user = iWorldUser ? iWorldUser->User() : nullptr;
  // The order of the tests matters: a non-null user implies a non-null iWorldUser, which makes the
  // HasToken call valid. A signed-out user is sent straight to the login screen, without the
  // notice other rows show.
  if (!user || !iWorldUser->HasToken()) {
    Push<GameState::StateLogin>(iGame);
    return;
  }
  // A non-empty di means the user is already verified, so the check is not started a second time.
  if (!user->di.empty()) return;
  PassAuth::TryAuthentication(iGameUI, PassAuth::AuthType::User,
                              platform::BindToOwner<const std::string&>(
                                  Ref(), [this](const std::string& result) { OnPersonalVerifyComplete(result); }),
                              false);
}

void UI_Page_Settings::OnPersonalVerifyComplete(const std::string& result) {
  // The web popup is closed before the result is looked at, so it does not stay open after a
  // failed attempt either. GetUILoaded may give null, and then there is nothing to close.
  auto* popup = iGameUI ? iGameUI->GetUILoaded<UI_Popup_Webview>() : nullptr;
  if (popup) popup->Dispose(true);
  if (result != PassAuth::kSuccess) return;
  // The reward is a bonus: a failed one says nothing, and the row shows the verification at once.
  PassAuth::ClaimReward(Ref(), iGameUI, iWorldUser);
  Refresh();
}

// ---- free-energy event --------------------------------------------------------------------------

void UI_Page_Settings::SetEventData(int eventState) {
  // State 1 means joined: the banner shows with its overlay and the button is off. State 2 shows
  // the banner with a live button. Other values, such as 0, hide the banner.
  const bool joined = eventState == 1;
  if (objEnergyBanner) objEnergyBanner->SetActive(joined || eventState == 2);
  if (objEnergyDisable) objEnergyDisable->SetActive(joined);
  if (btnEnergy) btnEnergy->interactable = !joined;
}

void UI_Page_Settings::OnClickEnergyBanner() {
  // The latch is merely looked at here, so that the question does not open while a join is
  // running. JoinEvent takes it after a Yes.
  if (!iGameUI || energyLatch_.IsHeld()) return;
  auto* popup = iGameUI->ShowUI<UI_Popup_Common_A>();
  if (!popup) return;
  popup->Set(TxtMgr::Get("contest_energy_title"), TxtMgr::Get("contest_energy_desc"), ePopupBtnType::YesOrNo);
  popup->SetButtonText(TxtMgr::Get("contest_energy_btn_yes"), TxtMgr::Get("Popup_cancel"));
  popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult r) {
    if (r == ePopupResult::Yes) JoinEvent();
  });
}

void UI_Page_Settings::JoinEvent() {
  // Taken when the request starts and not when the popup opens, so a cancelled popup has nothing
  // to release.
  TapLatch::Hold hold = energyLatch_.TryHold();
  if (!hold) return;
  HomeRequests::ReqEventJoin(platform::BindToOwner<const EventJoin_Ack&>(
                                 Ref(),
                                 [this, hold](const EventJoin_Ack& ack) {
                                   hold.Release();
                                   if (ack.result.err != 0) return;
                                   // The amount comes from the answer and is stored as it is;
                                   // nothing is added up on the device.
                                   if (iWorldUser) iWorldUser->SetEnergy(ack.energy);
                                   // Puts the banner into its joined state at once, without asking
                                   // for the event state again. It comes before the popup steps,
                                   // so the banner is right even if no popup can be shown.
                                   SetEventData(1);
                                   if (!iGameUI) return;
                                   auto* done = iGameUI->ShowUI<UI_Popup_Common_AB>();
                                   if (!done) return;
                                   done->Set({}, TxtMgr::Get("contest_energy_complete"), ePopupBtnType::Confirm);
                                   done->SetButtonText(TxtMgr::Get("contest_energy_btn_confirm"));
                                   // Confirming needs no further action, so the popup is left
                                   // without a handler.
                                   done->onResult = nullptr;
                                 }),
                             nullptr);
}

// ---- template -----------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_Settings::BuildTemplate() {
  // Builds structure without wording: the banner and section texts are filled by
  // InitAfterCreation. Banner and headings are created at position {} with a preferred height,
  // which leaves their placing to the column, so the order of the calls below matters.
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_Settings>();
  page->topUI = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");

  page->menuRoot = UI_Contents_SettingMenus::BuildBody(root.get(), kTopBarHeight, page->scrollRect);
  GameObject* content = &page->menuRoot->gameObject();
  GameObject* banner = Place("EnergyBanner", content, {}, kBannerSize);
  banner->AddComponent<platform::LayoutElement>()->preferredHeight = kBannerHeight;
  page->objEnergyBanner = banner;
  GameObject* energy = Place("BtnEnergy", banner, {}, kBannerSize);
  energy->AddComponent<platform::Image>();
  page->btnEnergy = energy->AddComponent<platform::Button>();
  page->textEnergyTitle = Label("TextEnergyTitle", energy, {0, 40});
  page->textEnergyDesc = Label("TextEnergyDesc", energy, {0, -40});
  page->objEnergyDisable = Place("ObjEnergyDisable", banner, {}, kBannerSize);
  // The overlay lies over the button but takes no taps itself. It is the interactable flag in
  // SetEventData that disables the button.
  page->objEnergyDisable->AddComponent<platform::Image>()->raycastTarget = false;
  // Hidden until SetEventData receives state 1 or 2.
  banner->SetActive(false);

  auto rows = [&](std::initializer_list<eSettingMenus> menus) {
    for (eSettingMenus menu : menus) page->menuRoot->AddRow(menu);
  };
  page->textMyTitle = Section("TextMyTitle", content);
  // A value added to these lists also needs a case in the row's SetType, which otherwise logs an
  // error, and one in OnClickMenuElements, whose default ignores the tap.
  rows({eSettingMenus::LoginInfo, eSettingMenus::WriterInfo, eSettingMenus::PersonalVerify, eSettingMenus::PushNoti,
        eSettingMenus::DeviceSettings});
  page->textInfoTitle = Section("TextInfoTitle", content);
  rows({eSettingMenus::Notices, eSettingMenus::FAQ, eSettingMenus::KakaoRequest, eSettingMenus::VersionInfo});
  page->textServiceTitle = Section("TextServiceTitle", content);
  rows({eSettingMenus::Terms, eSettingMenus::PersonalInfo, eSettingMenus::PaymentTerms, eSettingMenus::Policy,
        eSettingMenus::Logout});
  return root;
}

}  // namespace UI
