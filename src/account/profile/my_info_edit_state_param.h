#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What StateMyInfoEdit leaves for the screen it returns to: whether the profile was changed.
class MyInfoEditStateParam : public LoadStateParam {
 public:
  bool isUpdated = false;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<MyInfoEditStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
