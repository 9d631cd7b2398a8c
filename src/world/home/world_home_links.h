#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/messages/world_home_messages.h"

class IGame;

// What the member list of a world opens with.
struct WorldMembersLink {
  int32_t worldKey = 0;
  std::string world_title;
  eWorldRole role = eWorldRole::Not_Joined;
  int32_t world_type_for_ga = 0;
};

// Screens of folders above this one that the world home's views open: those folders fill the openers at
// start-up, as this folder may not include them. An opener left empty opens nothing and says so in the log.
class WorldHomeLinks {
 public:
  static WorldHomeLinks& Instance();

  // Pushes the world's member list over the current screen.
  std::function<void(IGame&, const WorldMembersLink&)> openWorldMembers;
  // Pushes the world search of one hashtag with the given command bits.
  std::function<void(IGame&, int cmd, const std::string& tag, int32_t tagKey)> openWorldTagSearch;

  void OpenWorldMembers(IGame* game, const WorldMembersLink& link) const;
  void OpenWorldTagSearch(IGame* game, int cmd, const std::string& tag, int32_t tagKey) const;
};
