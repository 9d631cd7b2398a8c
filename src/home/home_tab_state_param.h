#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What opens StateRecommendStory, StateOriginalWorldList; its fields come with the screens.
class HomeTabStateParam : public LoadStateParam {
 public:
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<HomeTabStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
