#pragma once

#include <memory>

#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "app/states/game_state_param.h"

// Leaves the screen for the one below it; once that one is back in front, the screen's OnEndPopState runs (its
// page slides out) while the screen still lives.
template <class State>
void PopToParent(State& state, IGameState* states) {
  if (!states) return;
  std::weak_ptr<GameState::AbstractGameState> weak = state.weak_from_this();
  states->PopStateAsync(std::make_shared<LoadStateParam>(5), [weak]() -> platform::Routine {
    if (auto self = std::static_pointer_cast<State>(weak.lock())) return self->OnEndPopState();
    return platform::Routine();
  });
}
