#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"

// The world a world screen opens on: its home, or its join applications. world_type_for_ga classifies the world
// for analytics (0 personal, 1 other, 2 and 3 the two kinds of original world; the join-application screens
// opened from a notification get 100).
class WorldCommonStateParam : public AbstractGameStateParam {
 public:
  int32_t worldKey = 0;
  std::string worldTitle;
  int32_t world_type_for_ga = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldCommonStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
