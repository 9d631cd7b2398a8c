#pragma once

#include "app/abstract_game_state.h"

namespace GameState {

// The second start-up screen. For now it loads the bundle manifest and every bundle behind the white cover
// that StateInit left up, then the full text table and the data tables; the logo page, the server choice
// and the silent sign-in come with the road to the main screen.
class StateLogo : public AbstractGameState {
 public:
  static constexpr float kFadeSeconds = 1;

  EGameState GameState() const override { return EGameState::Logo; }
  void Init(IGame& game) override;
  void Pause() override {}
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override;

  float progress = 0;
};

}  // namespace GameState
