#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What opens StateWorldBuildingEdit; its fields come with the screen.
class WorldBuildingEditStateParam : public LoadStateParam {
 public:
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldBuildingEditStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
