#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"

namespace GameState {

// The test screen of list cells and web views. It has no page of its own and does its work in Init: a test host
// enters it only by a plain change, and a change that would run its loading routine fails.
class StateUITest : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::UITest; }
  void Init(IGame& game) override;
  void Pause() override {}
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnResume() override;

  // Whether the embedded resource list and the contents configuration are in.
  bool IsReady() const { return isReady_; }

 private:
  static platform::Routine JobInit(std::weak_ptr<AbstractGameState> self, IGameUI& ui, IGameApplication& app);

  bool isReady_ = false;
};

}  // namespace GameState
