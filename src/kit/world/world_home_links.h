#pragma once

#include <cstdint>
#include <functional>
#include <string>

class IGame;

// Screens of folders above this one that the world home's views open: those folders fill the openers at
// start-up, as this folder may not include them. An opener left empty opens nothing and says so in the log.
class WorldHomeLinks {
 public:
  static WorldHomeLinks& Instance();

  // Pushes the world search of one hashtag with the given command bits.
  std::function<void(IGame&, int cmd, const std::string& tag, int32_t tagKey)> openWorldTagSearch;

  void OpenWorldTagSearch(IGame* game, int cmd, const std::string& tag, int32_t tagKey) const;
};
