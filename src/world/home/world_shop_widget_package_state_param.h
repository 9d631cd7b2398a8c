#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What opens StateShopWidgetPackage, StateWidgetPackageDetail; its fields come with the screens.
class WorldShopWidgetPackageStateParam : public LoadStateParam {
 public:
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldShopWidgetPackageStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
