#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "account/e_setting_menus.h"
#include "platform/scene/component.h"

class IGameUI;

namespace UI {

class UI_ContentsUnit_SettingElement;

// The rows of one settings page, in template order. Rows kept inactive for the Android client are shown when the
// block wakes; each set-up takes the active rows afresh and gives each the page's tap callback.
class UI_Contents_SettingMenus : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_SettingMenus";

  std::vector<UI_ContentsUnit_SettingElement*> settingElementsForAOS;
  std::vector<UI_ContentsUnit_SettingElement*> settingElements;
  // Every row of the template, in order; set by the template.
  std::vector<UI_ContentsUnit_SettingElement*> rows;

  void InitContents(IGameUI* ui, std::function<void(eSettingMenus)> onClickMenu);
  // The row of that member at the last set-up; null when there is none.
  UI_ContentsUnit_SettingElement* Row(eSettingMenus menu) const;

 protected:
  void Awake() override;
};

}  // namespace UI
