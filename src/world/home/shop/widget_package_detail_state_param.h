#pragma once

#include <cstdint>
#include <memory>

#include "app/states/game_state_param.h"
#include "net/messages/shop_messages.h"
#include "platform/scene/widgets.h"

// What opens StateWidgetPackageDetail: the world the package is bought for, the package record (shared with the
// package list, so that a purchase shows there too) and the list cell's picture.
class WidgetPackageDetailStateParam : public LoadStateParam {
 public:
  int32_t world_key = 0;
  std::shared_ptr<ItemStructure> data;
  std::shared_ptr<platform::Sprite> sprite;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WidgetPackageDetailStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
