#pragma once

#include <cstdint>
#include <memory>

#include "services/world/world_character_edit_state_param.h"

// How a world-building editor was opened: a new category with its first page, a page added to a category, or
// an existing page edited.
enum class eWorldDetailAddType : int32_t { None = 0, Create = 1, Add = 2, Edit = 3 };

// What opens StateWorldBuildingEdit: the character editor's fields, title being the category title the check
// request carries, and how the editor was opened.
class WorldBuildingEditStateParam : public WorldCharacterEditStateParam {
 public:
  eWorldDetailAddType createType = eWorldDetailAddType::None;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldBuildingEditStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
