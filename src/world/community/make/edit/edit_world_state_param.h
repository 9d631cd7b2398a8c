#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/states/game_state_param.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_list_messages.h"

namespace platform {
struct Texture;
}

// What opens StateEditWorld: the world, its cover as the opening screen showed it (none when it showed none), a
// copy of its home record and its tags.
class EditWorldStateParam : public LoadStateParam {
 public:
  int32_t worldKey = 0;
  std::shared_ptr<platform::Texture> worldImg;
  WorldViewHomeStructure worldInfo;
  std::vector<WorldTagStructure> worldTags;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<EditWorldStateParam>(*this);
    copy->worldInfo = worldInfo.Clone();
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
