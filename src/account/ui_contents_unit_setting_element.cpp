/*
 * Turns one eSettingMenus value into a visible settings row. Build creates the widgets and stores
 * the value, InitContentUnit later sets the title and calls the virtual SetType, and that picks
 * the description, the arrow and the tap bindings from the value and the current user's data. A
 * bound tap goes through Report to OnClickDetailButton, so the row opens no screen itself.
 * SettingMenu has to be set before InitContentUnit runs, because both the title key and the switch
 * in SetType read it.
 */
#include "account/ui_contents_unit_setting_element.h"

#include <string>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/config/app_version.h"
#include "content/config/user_prefs.h"
#include "content/tables/table_color.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/account_messages.h"
#include "net/messages/service_messages.h"
#include "net/pelko_network.h"
#include "platform/log/debug.h"
#include "platform/scene/layout_element.h"
#include "services/agents/firebase_agent.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;

constexpr float kRowWidth = 1000;
constexpr platform::Vector2 kTitlePos{-300, 0};
constexpr platform::Vector2 kDescPos{250, 0};
constexpr platform::Vector2 kDetailPos{460, 0};
constexpr platform::Vector2 kDetailSize{60, 60};
constexpr platform::Vector2 kEditPos{430, 0};
constexpr platform::Vector2 kEditSize{100, 60};
constexpr const char* kGrayBg = "#EFEFEF";
constexpr const char* kGrayTitle = "#C3C3C3";

// Switches the whole game object, not just the component. Null is accepted because the edit button
// and the sub labels exist on some kinds of row and not on others.
void SetShown(platform::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

// On the live target the bare version is enough; on another target the server's name is put in
// front, separated by a space, so the two can be told apart on the row.
std::string VersionText() {
  const std::string version(kAppVersion);
  if (PelkoNetwork::Transaction::TARGE == eServerTarget::Live) return version;
  return FirebaseAgent::ServerTargetName(static_cast<int32_t>(PelkoNetwork::Transaction::TARGE)) + " " + version;
}

}  // namespace

void UI_ContentsUnit_SettingElement::InitContentUnit(IGameUI* ui) {
  // The title goes in before SetType because two cases there replace it: PersonalVerify sets its
  // own, and Logout becomes the sign-in title without a token. In the reverse order this line
  // would overwrite them.
  if (textTitle) textTitle->text = TxtMgr::Get("Setting_" + NameOf(SettingMenu));
  SetType(ui);
}

void UI_ContentsUnit_SettingElement::Report() {
  if (OnClickDetailButton) OnClickDetailButton(SettingMenu);
}

void UI_ContentsUnit_SettingElement::BindReport(platform::Button* button) {
  if (button) button->onClick().Subscribe(bindings_, [this] { Report(); });
}

void UI_ContentsUnit_SettingElement::SetType(IGameUI* ui) {
  bindings_.End();
  // The edit button starts hidden at each set-up. A derived row that offers editing shows it again
  // after calling this version.
  SetShown(btnEdit, false);
  // User, prefs and writer may each be null here, for example without a ui; the cases below then
  // fall back to empty text or the signed-out look.
  IWorldUser* user = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  const UserPrefs* prefs = user ? user->User() : nullptr;
  const WriterInfoStructure* writer = user ? user->WriterUserInfo() : nullptr;
  const std::string nickName = prefs ? prefs->nickName : std::string();
  // For rows that show a value: the text is visible and the arrow is hidden. It binds no tap, so a
  // case that wants one adds it itself.
  auto desc = [this](const std::string& text) {
    SetShown(textDesc, true);
    SetShown(btnDetail, false);
    if (textDesc) textDesc->text = text;
  };
  switch (SettingMenu) {
    case eSettingMenus::PersonalVerify:
      // An empty di means not verified yet: the row invites to verify and reports taps. Otherwise
      // it turns grey and binds nothing, so a tap on a verified row has no effect.
      if (!prefs || prefs->di.empty()) {
        desc(TxtMgr::Get("Desc_Setting_PersonalVarify"));
        if (textTitle) textTitle->text = TxtMgr::Get("Auth");
        BindReport(btnElement);
      } else {
        // Clears the invitation an earlier set-up may have left and hides the arrow, before the
        // label itself is hidden.
        desc({});
        SetShown(textDesc, false);
        if (textTitle) textTitle->text = TxtMgr::Get("Title_Setting_PersonalVarify_Complete");
        SetGray();
      }
      return;
    case eSettingMenus::VersionInfo:
      desc(VersionText());
      return;
    case eSettingMenus::Logout:
      SetShown(textDesc, false);
      SetShown(btnDetail, false);
      // The same row serves for signing in and out. With a token the title from InitContentUnit
      // stays as it is.
      if (!user || !user->HasToken()) {
        if (textTitle) textTitle->text = TxtMgr::Get("Setting_Login");
      }
      BindReport(btnDetail);
      BindReport(btnElement);
      return;
    case eSettingMenus::Platform:
      desc(user ? NameOf(user->SnsTypeAsEnum()) : std::string());
      return;
    case eSettingMenus::Nickname:
    case eSettingMenus::RealName:
    case eSettingMenus::IdCode:
      desc(nickName);
      return;
    case eSettingMenus::DeleteAccount:
      SetShown(textDesc, false);
      SetShown(btnDetail, false);
      BindReport(btnElement);
      return;
    case eSettingMenus::EMail:
      desc(writer ? writer->email : std::string());
      return;
    case eSettingMenus::PhoneNumber:
      SetShown(textDesc, true);
      SetShown(btnDetail, false);
      return;
    case eSettingMenus::BankAccount:
      SetShown(textDesc, true);
      // The bank name is passed as an argument to a text entry, while the account number and
      // holder go unformatted into the two sub labels. Without writer data all three values are
      // empty strings.
      if (textDesc) textDesc->text = TxtMgr::Get("Bank_Name", writer ? writer->bank_nm : std::string());
      if (textDescSub[0]) textDescSub[0]->text = writer ? writer->account_no : std::string();
      if (textDescSub[1]) textDescSub[1]->text = writer ? writer->user_nm : std::string();
      return;
    case eSettingMenus::LoginInfo:
    case eSettingMenus::WriterInfo:
    case eSettingMenus::Notices:
    case eSettingMenus::KakaoRequest:
    case eSettingMenus::FAQ:
    case eSettingMenus::Terms:
    case eSettingMenus::PersonalInfo:
    case eSettingMenus::PaymentTerms:
    case eSettingMenus::Policy:
    case eSettingMenus::PushNoti:
    case eSettingMenus::DeviceSettings:
      SetShown(textDesc, false);
      SetShown(btnDetail, true);
      // The arrow has its own button on top of the one over the row, so both are bound and a tap
      // on either is reported.
      BindReport(btnDetail);
      BindReport(btnElement);
      return;
    case eSettingMenus::None:
      break;
  }
  // The handled cases all return, so what arrives here is None or a value the switch does not
  // list.
  Debug::LogError("UI_ContentsUnit_SettingElement - SetType - unknown eSettingMenus type:" +
                  std::to_string(static_cast<int32_t>(SettingMenu)));
}

// A colour string that does not parse leaves the widget with the colour it has.
void UI_ContentsUnit_SettingElement::SetGray() {
  if (imgBg)
    if (auto color = ParseTableColor(kGrayBg)) imgBg->color = *color;
  if (textTitle)
    if (auto color = ParseTableColor(kGrayTitle)) textTitle->color = *color;
}

UI_ContentsUnit_SettingElement* UI_ContentsUnit_SettingElement::Build(
    platform::GameObject* parent, eSettingMenus menu,
    const std::function<UI_ContentsUnit_SettingElement*(platform::GameObject&)>& add) {
  const std::string name = NameOf(menu);
  platform::GameObject* go = Place(name.c_str(), parent, {}, {kRowWidth, kRowHeight});
  go->AddComponent<platform::LayoutElement>()->preferredHeight = kRowHeight;
  // add attaches the concrete row class, and BuildUnder casts the result back to it, so the same
  // pointer must be returned at the end. The game object owns the component.
  UI_ContentsUnit_SettingElement* row = add(*go);
  row->SettingMenu = menu;
  row->imgBg = go->AddComponent<platform::Image>();
  row->btnElement = go->AddComponent<platform::Button>();
  row->textTitle = Label("TextTitle", go, kTitlePos);
  row->textDesc = Label("TextDesc", go, kDescPos);
  platform::GameObject* detail = Place("BtnDetail", go, kDetailPos, kDetailSize);
  detail->AddComponent<platform::Image>();
  row->btnDetail = detail->AddComponent<platform::Button>();
  // The sub labels stay null on other rows. They share the x of the bank name, which is at y 0,
  // and take -30 and -60.
  if (menu == eSettingMenus::BankAccount) {
    row->textDescSub[0] = Label("TextAccountNo", go, {kDescPos.x, -30});
    row->textDescSub[1] = Label("TextHolder", go, {kDescPos.x, -60});
  }
  if (menu == eSettingMenus::EMail || menu == eSettingMenus::BankAccount) {
    platform::GameObject* edit = Place("BtnEdit", go, kEditPos, kEditSize);
    edit->AddComponent<platform::Image>();
    row->btnEdit = edit->AddComponent<platform::Button>();
    Label("Text", edit)->text = TxtMgr::Get("Btn_Edit");
  }
  return row;
}

}  // namespace UI
