#pragma once

#include <memory>
#include <string_view>

#include "world/sheets/view/ui_popup_world_category_detail_v2.h"

namespace UI {

// The viewer of a world-building page: the character viewer's behaviour under its own template.
class UI_Popup_WorldBuilding_View : public UI_Popup_World_Category_Detail_V2 {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_WorldBuilding_View";

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
