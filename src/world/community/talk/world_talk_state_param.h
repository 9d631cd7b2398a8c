#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"
#include "net/messages/world_home_messages.h"

namespace platform {
class Texture;
}

// The world whose talk board is shown and the viewer's standing in it.
class WorldTalkStateParam : public LoadStateParam {
 public:
  int32_t worldKey = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  bool isOriginalWorld = false;
  bool isPersonal = false;
  bool isOwner = false;
  std::string ownerName;
  std::string worldTitle;
  // The world's background picture shown behind the board; none from a notification.
  std::shared_ptr<platform::Texture> textureWorldBg;
  int32_t world_type_for_ga = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldTalkStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
