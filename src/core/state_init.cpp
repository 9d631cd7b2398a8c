/*
 * Hands HttpConnector the game as an IGameUI, or null when it is not one; OnLoad ends after Set.
 */
#include "core/state_init.h"

#include "app/i_game.h"
#include "net/http_connector.h"

namespace GameState {

void StateInit::Init(IGame& game) {
  AbstractGameState::Init(game);
  HttpConnector::Initialize(dynamic_cast<IGameUI*>(&game));
}

platform::Routine StateInit::OnLoad(IGame& game) {
  Set(game);
  co_return;
}

}  // namespace GameState
