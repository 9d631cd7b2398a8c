#pragma once

#include <cstdint>
#include <memory>

#include "app/states/game_state_param.h"
#include "world/community/lists/e_world_list_type.h"

// What opens StateWorldList: the kind of list, whether restricted worlds are in it (the own lists only) and, for
// another user's lists, whose.
class WorldListStateParam : public LoadStateParam {
 public:
  eWorldListType type = eWorldListType::Own_Owner;
  bool isIncludeRestrict = false;
  int32_t user_key = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldListStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
