#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What opens StateWorldManage_CategoryList; its fields come with the screen.
class WorldCategoryAddSelectStateParam : public LoadStateParam {
 public:
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldCategoryAddSelectStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
