#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"
#include "net/messages/world_home_messages.h"

// What opens StateWorldCharacterEdit: the world, the category list and the page (0 for a new one), whether an
// existing page is edited, and the user's standing in the world. world_list_detail_key takes the key the sheet's
// check reply gives.
class WorldCharacterEditStateParam : public LoadStateParam {
 public:
  int32_t world_key = 0;
  int32_t world_list_key = 0;
  int32_t world_list_detail_key = 0;
  bool isEditMode = false;
  bool isAutoAdd = false;
  // The category's title, shown for a custom category (key 0).
  std::string title;
  // An eWorldDetailCategory value: 0 custom, 2 character, the other keys world building.
  int32_t categoryKey = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldCharacterEditStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
