#include "core/state_reset.h"

#include "net/http_connector.h"

namespace GameState {

void StateReset::Init(IGame& game) {
  AbstractGameState::Init(game);
  HttpConnector::UnInitialize();
}

platform::Routine StateReset::OnLoad(IGame& game) {
  Set(game);
  co_return;
}

}  // namespace GameState
