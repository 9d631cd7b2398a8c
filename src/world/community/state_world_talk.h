#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/abstract_game_state.h"
#include "net/messages/world_home_messages.h"

// The world whose talk board is shown and the viewer's standing in it.
class WorldTalkStateParam : public AbstractGameStateParam {
 public:
  int32_t worldKey = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  bool isOriginalWorld = false;
  bool isPersonal = false;
  bool isOwner = false;
  std::string ownerName;
  std::string worldTitle;
  int32_t world_type_for_ga = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldTalkStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// A world's talk board. Opened with a WorldTalkStateParam.
class StateWorldTalk : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldTalk; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
