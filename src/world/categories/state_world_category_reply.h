#pragma once

#include <cstdint>
#include <memory>

#include "app/states/abstract_game_state.h"
#include "net/messages/world_talk_messages.h"

// The page comment whose replies are shown.
class WorldCategoryReplyStateParam : public AbstractGameStateParam {
 public:
  WorldCategoryCommentStructure data;
  int32_t worldListDetailKey = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldCategoryReplyStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// The replies to one comment of a world page. Opened with a WorldCategoryReplyStateParam.
class StateWorldCategoryReply : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldCategoryReply; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
