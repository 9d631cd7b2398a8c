/*
 * Builds the scrolling body of a settings page and manages the rows in it. Rows collect in the
 * template's list, waking activates the Android ones, and a set-up narrows the list to the active
 * rows, which lookups then search.
 */
#include "account/ui_contents_setting_menus.h"

#include <utility>

#include "account/ui_contents_unit_setting_element.h"
#include "app/views/template_parts.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/scroll_rect.h"

namespace UI {

void UI_Contents_SettingMenus::Awake() {
  for (UI_ContentsUnit_SettingElement* row : settingElementsForAOS)
    if (row) row->gameObject().SetActive(true);
}

void UI_Contents_SettingMenus::InitContents(IGameUI* ui, std::function<void(eSettingMenus)> onClickMenu) {
  // Cleared first so that a second set-up does not list a row twice.
  settingElements.clear();
  for (UI_ContentsUnit_SettingElement* row : rows)
    if (row && row->gameObject().activeSelf()) settingElements.push_back(row);
  for (UI_ContentsUnit_SettingElement* row : settingElements) {
    row->OnClickDetailButton = onClickMenu;
    row->InitContentUnit(ui);
  }
}

// Searches what InitContents gathered, so it finds nothing before the first set-up, nor a row that
// was inactive then.
UI_ContentsUnit_SettingElement* UI_Contents_SettingMenus::Row(eSettingMenus menu) const {
  for (UI_ContentsUnit_SettingElement* row : settingElements)
    if (row->SettingMenu == menu) return row;
  return nullptr;
}

UI_Contents_SettingMenus* UI_Contents_SettingMenus::BuildBody(platform::GameObject* root, float topBarHeight,
                                                              platform::ScrollRect*& scroll) {
  platform::GameObject* body = platform::GameObject::Create("Scroll", root);
  body->transform().Stretch();
  // Lowers the top edge of the stretched body: a bar 120 high gives an offset of -120.
  body->transform().SetOffsetMax({0, -topBarHeight});
  scroll = body->AddComponent<platform::ScrollRect>();
  scroll->horizontal = false;
  platform::VerticalLayoutGroup* column = parts::ScrollColumn(body, 0);
  scroll->SetContent(&column->gameObject());
  return column->gameObject().AddComponent<UI_Contents_SettingMenus>();
}

}  // namespace UI
