#pragma once

#include <cstdint>
#include <memory>

#include "app/states/abstract_game_state.h"

// The chapter whose comments are shown.
class NovelCommentStateParam : public AbstractGameStateParam {
 public:
  int32_t chapterKey = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<NovelCommentStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// The comments of a chapter. Opened with a NovelCommentStateParam.
class StateNovelComment : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::NovelComment; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
