#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"

class IWorldUser;

namespace platform {
class ScrollRect;
}

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_SettingMenus;

// What the backend holds of a registered writer: name, e-mail address, phone and bank account. The e-mail row edits.
class UI_Page_Settings_WriterInfo : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings_WriterInfo";

  UI_Contents_MainMenuBar* topUI = nullptr;
  UI_Contents_SettingMenus* loginInfo = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  IWorldUser* iWorldUser = nullptr;

  void InitPage();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
