#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What opens StateSettingFAQ; its fields come with the screen.
class SettingFAQStateParam : public LoadStateParam {
 public:
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<SettingFAQStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
