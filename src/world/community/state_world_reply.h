#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/abstract_game_state.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_talk_messages.h"

// The talk entry whose replies are shown, its world and the viewer's standing in it.
class WorldReplyStateParam : public AbstractGameStateParam {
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

namespace GameState {

// The replies to one entry of a world's talk board. Opened with a WorldReplyStateParam.
class StateWorldReply : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldTalkReply; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
