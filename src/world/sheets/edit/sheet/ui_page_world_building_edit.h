#pragma once

#include <memory>
#include <string_view>

#include "world/sheets/edit/sheet/ui_page_world_category_edit_v2.h"

namespace UI {

// The sheet editor page of every category but character: the same page under its own template.
class UI_Page_WorldBuilding_Edit : public UI_Page_WorldCategory_Edit_V2 {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldBuilding_Edit";

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
