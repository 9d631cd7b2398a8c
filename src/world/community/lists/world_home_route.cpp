/*
 * Finds the world routing through the host and passes the key as the WorldView route's argument,
 * returning that route's own result.
 */
#include "world/community/lists/world_home_route.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/e_game_state.h"
#include "services/world/screen_routes.h"

bool WorldHomeRoute::Open(IGame* iGame, int worldKey) {
  IWorldRouting* routing = iGame ? iGame->GetWorld<IWorldRouting>() : nullptr;
  return routing && routing->Routes().OpenRoute(EGameState::WorldView, *routing, {worldKey});
}
