/*
 * Carries a nickname to the profile screen; DeepCopy keeps the nickname and replaces cmd only when
 * the argument is not -1.
 */
#pragma once

#include <memory>
#include <string>

#include "app/states/game_state_param.h"

// What opens StateOtherUserInfo: whose profile it shows.
class OtherUserInfoStateParam : public LoadStateParam {
 public:
  std::string nickName;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<OtherUserInfoStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
