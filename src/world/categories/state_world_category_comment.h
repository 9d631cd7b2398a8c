#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/abstract_game_state.h"

// The page whose comments are shown and its writer.
class WorldCommentStateParam : public AbstractGameStateParam {
 public:
  int32_t worldListDetailKey = 0;
  std::string writerName;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldCommentStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// The comments of a world page. Opened with a WorldCommentStateParam.
class StateWorldCategoryComment : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldCategoryComment; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
