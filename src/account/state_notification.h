#pragma once

#include "app/states/abstract_game_state.h"

// The notification list. Opened with a LoadStateParam. It lives outside the GameState namespace, where the
// screen class map expects it.
class StateNotification : public GameState::AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Notification; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

namespace GameState {
// Screens name it beside the others.
using ::StateNotification;
}  // namespace GameState
