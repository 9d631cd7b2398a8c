/*
 * Reuses BuildPage for the whole layout and passes a function that puts the derived component on
 * the root.
 */
#include "world/sheets/edit/sheet/ui_page_world_building_edit.h"

#include "platform/scene/game_object.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_Page_WorldBuilding_Edit::BuildTemplate() {
  return BuildPage(kTypeName, [](platform::GameObject& root) -> UI_Page_WorldCategory_Edit_V2* {
    return root.AddComponent<UI_Page_WorldBuilding_Edit>();
  });
}

}  // namespace UI
