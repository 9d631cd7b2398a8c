#pragma once

#include <cstdint>
#include <memory>

#include "app/states/abstract_game_state.h"
#include "net/messages/reading_messages.h"

// The chapter comment whose replies are shown.
class NovelReplyStateParam : public AbstractGameStateParam {
 public:
  CommentStructure data;
  int32_t chapterKey = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<NovelReplyStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// The replies to one chapter comment. Opened with a NovelReplyStateParam.
class StateNovelReply : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::NovelReply; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
