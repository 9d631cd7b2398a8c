/*
 * Looks up the game's interfaces and worlds once for a home module, and binds error handlers by
 * the same rule as replies.
 */
#include "home/abstract_home_module.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"

namespace UI {

void AbstractHomeModule::Initialize(IGame* game) {
  if (iGame || !game) return;
  iGame = game;
  // A facet the game does not implement stays null.
  iGameUi = dynamic_cast<IGameUI*>(game);
  iGameState = dynamic_cast<IGameState*>(game);
  iApp = dynamic_cast<IGameApplication*>(game);
  iWorldUser = game->GetWorld<IWorldUser>();
  iWorldFunction = game->GetWorld<IWorldFunction>();
  iWorldStorage = game->GetWorld<IWorldStorage>();
}

std::function<void(const Http_Ack_Error&)> AbstractHomeModule::BindError(std::function<void(const Http_Ack_Error&)> f) {
  return BindReply<Http_Ack_Error>(std::move(f));
}

}  // namespace UI
