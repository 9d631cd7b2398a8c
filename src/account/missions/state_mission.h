#pragma once

#include <cstdint>
#include <memory>

#include "app/states/abstract_game_state.h"

// The tab to open: 0 missions, 1 achievements.
class MissionStateParam : public AbstractGameStateParam {
 public:
  int32_t tabIndex = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<MissionStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// Missions and achievements, on a tab. Opened with a MissionStateParam.
class StateMission : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Mission; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
