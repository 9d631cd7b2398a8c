#include "account/ui_contents_setting_menus.h"

#include <utility>

#include "account/ui_contents_unit_setting_element.h"
#include "platform/scene/game_object.h"

namespace UI {

void UI_Contents_SettingMenus::Awake() {
  for (UI_ContentsUnit_SettingElement* row : settingElementsForAOS)
    if (row) row->gameObject().SetActive(true);
}

void UI_Contents_SettingMenus::InitContents(IGameUI* ui, std::function<void(eSettingMenus)> onClickMenu) {
  settingElements.clear();
  for (UI_ContentsUnit_SettingElement* row : rows)
    if (row && row->gameObject().activeSelf()) settingElements.push_back(row);
  for (UI_ContentsUnit_SettingElement* row : settingElements) {
    row->OnClickDetailButton = onClickMenu;
    row->InitContentUnit(ui);
  }
}

UI_ContentsUnit_SettingElement* UI_Contents_SettingMenus::Row(eSettingMenus menu) const {
  for (UI_ContentsUnit_SettingElement* row : settingElements)
    if (row->SettingMenu == menu) return row;
  return nullptr;
}

}  // namespace UI
