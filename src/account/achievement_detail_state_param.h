#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What opens StateAchievementDetail; its fields come with the screen.
class AchievementDetailStateParam : public LoadStateParam {
 public:
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<AchievementDetailStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
