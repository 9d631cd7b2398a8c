#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/abstract_game_state.h"

// The tag whose worlds are listed.
class TagSearchStateParam : public AbstractGameStateParam {
 public:
  std::string tag;
  int32_t tagKey = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<TagSearchStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// World search by tag. Opened with a TagSearchStateParam.
class StateWorldTagSearch : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldTagSearch; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
