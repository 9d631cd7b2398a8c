#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"

// The make-world wizard's parameter; it carries only the sender.
class WorldNewStateParam : public AbstractGameStateParam {
 public:
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldNewStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// The first step of the make-world wizard: the world's name. Opened with a WorldNewStateParam.
class StateMakeWorld_Name : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::MakeWorld_Name; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
