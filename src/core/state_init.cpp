#include "core/state_init.h"

namespace GameState {

platform::Routine StateInit::OnLoad(IGame& game) {
  Set(game);
  co_return;
}

}  // namespace GameState
