#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_talk_messages.h"

// The talk post whose replies are shown, its world and the viewer's standing in it.
class WorldReplyStateParam : public LoadStateParam {
 public:
  WorldCommentStructure data;
  int32_t worldKey = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  bool isOriginalWorld = false;
  bool isPersonalWorld = false;
  bool isOwner = false;
  std::string ownerName;
  std::string worldTitle;
  int32_t world_type_for_ga = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldReplyStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
