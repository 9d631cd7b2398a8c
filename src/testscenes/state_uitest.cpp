#include "testscenes/state_uitest.h"

namespace GameState {

// No page of its own.
platform::Routine StateUITest::OnLoad(IGame& game) {
  Set(game);
  co_return;
}

void StateUITest::Resume() {}

}  // namespace GameState
