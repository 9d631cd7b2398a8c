#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What the writer registration leaves for the screen it returns to.
class WriteRegisterStateParam : public LoadStateParam {
 public:
  bool isRegistered = false;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WriteRegisterStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
