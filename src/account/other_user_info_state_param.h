#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What opens StateOtherUserInfo; its fields come with the screen.
class OtherUserInfoStateParam : public LoadStateParam {
 public:
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<OtherUserInfoStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
