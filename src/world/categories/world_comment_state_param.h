#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"

// The page whose comments are shown and its writer, who owns them.
class WorldCommentStateParam : public AbstractGameStateParam {
 public:
  int32_t worldListDetailKey = 0;
  std::string writerName;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldCommentStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
