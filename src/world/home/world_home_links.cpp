/*
 * Forwards screen requests to callbacks held in one shared object, created on first use. A null
 * game returns before the callback is checked, so the error is logged only for a request that has
 * a game.
 */
#include "world/home/world_home_links.h"

#include "platform/log/debug.h"

WorldHomeLinks& WorldHomeLinks::Instance() {
  static WorldHomeLinks links;
  return links;
}

void WorldHomeLinks::OpenWorldMembers(IGame* game, const WorldMembersLink& link) const {
  if (!game) return;
  if (!openWorldMembers) {
    Debug::LogError("no opener of the world member list is registered");
    return;
  }
  openWorldMembers(*game, link);
}

void WorldHomeLinks::OpenWorldTagSearch(IGame* game, int cmd, const std::string& tag, int32_t tagKey) const {
  if (!game) return;
  if (!openWorldTagSearch) {
    Debug::LogError("no opener of the world tag search is registered");
    return;
  }
  openWorldTagSearch(*game, cmd, tag, tagKey);
}
