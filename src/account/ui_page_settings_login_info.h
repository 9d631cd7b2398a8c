/*
 * Declares the page with the sign-in rows and the account deletion, where the delete row leads
 * through a popup to OnClickDeleteAccountPopupButton.
 */
#pragma once

#include <memory>
#include <string_view>

#include "account/e_setting_menus.h"
#include "app/popups/popup_types.h"
#include "app/views/ui_base.h"

class IWorldUser;

namespace GameState {
class StateSettingLoginInfo;
}

namespace platform {
class ScrollRect;
}

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_SettingMenus;
class UI_Popup_Common_deleteID;

// How the user is signed in, and the account deletion, confirmed by typing the own nickname exactly.
class UI_Page_Settings_LoginInfo : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings_LoginInfo";

  UI_Contents_MainMenuBar* topUI = nullptr;
  UI_Contents_SettingMenus* loginInfo = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  // Set by InitPage; while it is null, no typed nickname is accepted.
  IWorldUser* iWorldUser = nullptr;

  void InitPage();
  void OnClickMenuElements(eSettingMenus menu);
  void OnClickDeleteAccountPopupButton(UI_Popup_Common_deleteID* popup, ePopupResult result);
  // Deliberately does nothing: a request to scroll to the top leaves this page where it is.
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void ShowDeletePopup();
  // Looked up afresh on each call, as the current state can change while the page is open.
  GameState::StateSettingLoginInfo* CurrentLoginInfo() const;
};

}  // namespace UI
