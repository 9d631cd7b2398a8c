#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What opens StateWorldMemberRank; its fields come with the screen.
class WorldMemberRankStateParam : public LoadStateParam {
 public:
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldMemberRankStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
