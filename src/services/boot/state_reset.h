#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The restart: the white cover grows, the services tear down, the main scene is unloaded through "Scene_Reset"
// and loaded again half a second later, so a new host starts over at StateInit while the single instances live on.
class StateReset : public AbstractGameState {
 public:
  static constexpr float kFadeSeconds = 1;
  static constexpr double kReloadWaitSeconds = 0.5;

  EGameState GameState() const override { return EGameState::Reset; }
  void Init(IGame& game) override;
  void Pause() override {}
  void Resume() override {}
  // Entered only with a plain change: no loading routine.
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  void Dispose() override;
};

}  // namespace GameState
