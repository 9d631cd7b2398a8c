#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "account/e_setting_menus.h"
#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IWorldUser;

namespace platform {
class ScrollRect;
}

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_SettingMenus;

// The settings menu: rows under three section titles and the free-energy event banner. A row's tap does what its
// member asks; a tap that sends a request is ignored while that request is out.
class UI_Page_Settings : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings";
  static constexpr int kNoticePageSize = 50;

  UI_Contents_MainMenuBar* topUI = nullptr;
  UI_Contents_SettingMenus* menuRoot = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  platform::GameObject* objEnergyBanner = nullptr;
  platform::Button* btnEnergy = nullptr;
  platform::GameObject* objEnergyDisable = nullptr;
  platform::Text* textEnergyTitle = nullptr;
  platform::Text* textEnergyDesc = nullptr;
  platform::Text* textMyTitle = nullptr;
  platform::Text* textInfoTitle = nullptr;
  platform::Text* textServiceTitle = nullptr;
  std::function<void()> OnClickBack;
  // What the current screen does for a log-out; set by the settings screen.
  std::function<void()> onLogOut;
  IWorldUser* iWorldUser = nullptr;

  void InitPage(std::function<void()> onClickBack);
  void OnClickMenuElements(eSettingMenus menu);
  void SetEventData(int eventState);
  void Refresh();
  void OpenCompleteWriterReg();
  void RequestNotice(eSettingMenus menu);
  void RequestFaq(eSettingMenus menu);
  void ShowWebViewContents(const std::string& url, const std::string& title);
  void OnClickEnergyBanner();
  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void OnClickWriterInfo();
  void OnClickPersonalVerify();
  void OnPersonalVerifyComplete(const std::string& result);
  void RequestTerms(int termsType, const std::string& titleKey);
  void JoinEvent();

  // One request of the menu at a time: the rows'.
  TapLatch menuLatch_;
  TapLatch energyLatch_;
};

}  // namespace UI
