#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/states/game_state_param.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_list_messages.h"

// What opens StateEditWorld: the world, a copy of its home record and its tags.
class EditWorldStateParam : public LoadStateParam {
 public:
  int32_t worldKey = 0;
  WorldViewHomeStructure worldInfo;
  std::vector<WorldTagStructure> worldTags;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<EditWorldStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
