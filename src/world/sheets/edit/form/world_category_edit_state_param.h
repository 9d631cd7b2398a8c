#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"
#include "net/messages/world_home_messages.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/edit/form/world_category_detail_ui_param.h"
#include "world/sheets/world_building_edit_state_param.h"

// A page's kind before the editor is set up: past every category.
inline constexpr eWorldDetailCategory kNoCategory = static_cast<eWorldDetailCategory>(11);

// What the single-form page editor works on: the world, the category and, when editing, the page.
class WorldCategoryEditStateParam : public LoadStateParam {
 public:
  int32_t worldKey = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  // The category's name: sent as its title when a category is made, and shown in a custom category's hints.
  std::string title;
  eWorldDetailCategory category = eWorldDetailCategory::Custom;
  int32_t worldListKey = 0;
  eWorldDetailAddType createType = eWorldDetailAddType::None;
  WorldCategoryDetailUiParam editBaseData;
  bool isAutoAdd = false;
  int32_t itemDetailKey = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldCategoryEditStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
