#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"

namespace Test {

using GameState::AbstractGameState;

// The test screen of the request layer: it brings up the content and the request layer by itself, points them at
// the QA server and signs in with the test account the settings name. Entered only by a plain change.
class StateAPITest : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::APITest; }
  void Init(IGame& game) override;
  void Pause() override {}
  void Resume() override;
  void Dispose() override {}
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnResume() override;

  // The sign-in's answer once it came: 0 signed in.
  std::optional<int> loginResult() const { return loginResult_; }

 private:
  static platform::Routine JobInit(std::weak_ptr<AbstractGameState> self, IGameUI& ui, IGameApplication& app);
  void SignIn();

  std::optional<int> loginResult_;
};

}  // namespace Test
