#pragma once

#include <cstdint>
#include <memory>

#include "app/states/game_state_param.h"

namespace platform {
struct Texture;
}

// What opens StateWorldMemberRank: the world whose members are ranked, and its background behind the ranking.
class WorldMemberRankStateParam : public LoadStateParam {
 public:
  int32_t world_key = 0;
  std::shared_ptr<platform::Texture> textureWorldBg;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldMemberRankStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
