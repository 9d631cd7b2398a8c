#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"

// One coin package to pay for: its key, its store description (a JSON text), coins and price in won, whether the
// web page opens by the two-step load, and what a completed purchase runs afterwards (the coin shop closing).
class PaymentSelectStateParam : public LoadStateParam {
 public:
  int32_t key = 0;
  std::string itemID;
  int32_t count = 0;
  int32_t price = 0;
  bool isMoveURL = false;
  std::function<void()> onPuchase;

  // A copy keeps only who sent it and its command.
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<PaymentSelectStateParam>();
    copy->cmd = cmd == -1 ? this->cmd : cmd;
    copy->senderState = senderState;
    return copy;
  }
};
