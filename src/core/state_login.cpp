/*
 * OnLoad calls Set and then finishes, with nothing awaited between.
 */
#include "core/state_login.h"

namespace GameState {

platform::Routine StateLogin::OnLoad(IGame& game) {
  Set(game);
  co_return;
}

}  // namespace GameState
