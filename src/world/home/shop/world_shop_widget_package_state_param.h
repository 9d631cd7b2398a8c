#pragma once

#include <memory>

#include "world/home/i_world_purchesed_item.h"
#include "world/home/world_common_state_param.h"

// What opens StateShopWidgetPackage, StateWidgetPackageDetail: the world and the list of what was bought for it.
// The list is held weakly, so the shop never reaches a world home that has gone.
class WorldShopWidgetPackageStateParam : public WorldCommonStateParam {
 public:
  std::weak_ptr<IWorldPurchesedItem> iPurchasedItem;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldShopWidgetPackageStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
