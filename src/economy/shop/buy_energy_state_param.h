#pragma once

#include <cstdint>
#include <memory>

#include "app/states/game_state_param.h"

// What opens StateBuyEnergy; its other fields come with the screen.
class BuyEnergyStateParam : public LoadStateParam {
 public:
  // The item category the shop opens on; 0 for its default.
  int32_t item_category_key = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<BuyEnergyStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
