/*
 * Keeps one shared set of openers and forwards a tag search to it; a null game returns before the
 * missing-opener log.
 */
#include "kit/world/world_home_links.h"

#include "platform/log/debug.h"

WorldHomeLinks& WorldHomeLinks::Instance() {
  static WorldHomeLinks links;
  return links;
}

void WorldHomeLinks::OpenWorldTagSearch(IGame* game, int cmd, const std::string& tag, int32_t tagKey) const {
  if (!game) return;
  if (!openWorldTagSearch) {
    Debug::LogError("no opener of the world tag search is registered");
    return;
  }
  openWorldTagSearch(*game, cmd, tag, tagKey);
}
