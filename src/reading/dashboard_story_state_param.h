#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What opens StateDashboard_Story, StateDashboard_Rating, StateDashboard_Message; its fields come with the screens.
class DashboardStoryStateParam : public LoadStateParam {
 public:
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<DashboardStoryStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
