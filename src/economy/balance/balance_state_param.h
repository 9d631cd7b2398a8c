#pragma once

#include <cstdint>
#include <memory>

#include "app/states/game_state_param.h"

// What opens StateBalance: the withdrawable balance and whether the backend allows a request now (1).
class BalanceStateParam : public LoadStateParam {
 public:
  int32_t withDraw = 0;
  int32_t allow = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<BalanceStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
