/*
 * Starts a board state's load and its leaving steps through weak references, so a state already
 * gone makes either one end without doing anything.
 */
#include "kit/boards/board_state_support.h"

namespace board_state {

using GameState::AbstractGameState;
using platform::Routine;

Routine RunLoad(std::weak_ptr<AbstractGameState> state, IGame* game) {
  std::shared_ptr<AbstractGameState> self = state.lock();
  if (!self || !game) co_return;
  co_await self->OnLoad(*game);
}

void PopWithReverseTween(AbstractGameState& state, IGameState* states) {
  if (!states) return;
  // The callback must not keep the state alive; if it is gone by then, an empty routine is
  // returned.
  std::weak_ptr<AbstractGameState> weak = state.weak_from_this();
  states->PopStateAsync(
      std::make_shared<LoadStateParam>(AbstractGameState::STOP_TWEENING | AbstractGameState::FIRST_SIBLING),
      [weak]() -> Routine {
        if (auto self = weak.lock()) return self->OnOutState();
        return Routine();
      });
}

}  // namespace board_state
