#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"

namespace platform {
class Button;
class ScrollRect;
class Text;
}  // namespace platform

namespace UI {

class UI_Contents_MainMenuBar;

// The device settings: one switch, whether pages and popups keep clear of the navigation bar. The choice is kept
// in the preferences and applied at once.
class UI_Page_Settings_Device : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings_Device";

  UI_Contents_MainMenuBar* topBar = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  platform::GameObject* objNaviBar = nullptr;
  platform::Button* btnNaviBar = nullptr;
  platform::GameObject* objNaviBarOn = nullptr;
  platform::GameObject* objNaviBarOff = nullptr;
  platform::Text* txtNaviBarTitle = nullptr;
  platform::Text* txtNaviBarDesc = nullptr;
  IGameApplication* iApplication = nullptr;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* ui) override;
  void Show() override;
  void ScrollToTop() override;
  void OnClickNaviBar();

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
