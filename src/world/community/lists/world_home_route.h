#pragma once

class IGame;

// Opens a world's home over the current screen by its route, for the lists of this folder, which sit below the
// world home's folder.
class WorldHomeRoute {
 public:
  // False when there is no host or no world home route to take.
  static bool Open(IGame* iGame, int worldKey);
};
