#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"
#include "net/messages/world_home_messages.h"

// What opens StateWorldMembers: the world, its title, the viewer's role and the world type for analytics.
class WorldMembersStateParam : public LoadStateParam {
 public:
  int32_t worldKey = 0;
  std::string world_title;
  eWorldRole role = eWorldRole::Not_Joined;
  int32_t world_type_for_ga = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldMembersStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
