/*
 * Builds the template through the shared viewer builder, handing it a callback that adds this
 * class's component.
 */
#include "world/sheets/view/ui_popup_world_building_view.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_Popup_WorldBuilding_View::BuildTemplate() {
  return BuildViewerTemplate(kTypeName,
                             [](platform::GameObject& go) { return go.AddComponent<UI_Popup_WorldBuilding_View>(); });
}

}  // namespace UI
