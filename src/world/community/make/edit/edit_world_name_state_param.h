#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"

// What opens StateEditWorld_Name: the world and its current name.
class EditWorldNameStateParam : public LoadStateParam {
 public:
  int32_t worldKey = 0;
  std::string worldName;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<EditWorldNameStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
