#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "account/e_setting_menus.h"
#include "account/ui_contents_unit_setting_element.h"
#include "platform/scene/component.h"

class IGameUI;

namespace platform {
class ScrollRect;
}

namespace UI {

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

  // The scrolling body of a settings page below its top bar ("Scroll" under root), whose content column holds the
  // block; rows and titles go under the block's object, one under another.
  static UI_Contents_SettingMenus* BuildBody(platform::GameObject* root, float topBarHeight,
                                             platform::ScrollRect*& scroll);
  // A row of that kind at the end of the block.
  template <class Row = UI_ContentsUnit_SettingElement>
  Row* AddRow(eSettingMenus menu) {
    Row* row = UI_ContentsUnit_SettingElement::BuildUnder<Row>(&gameObject(), menu);
    rows.push_back(row);
    return row;
  }

 protected:
  void Awake() override;
};

}  // namespace UI
