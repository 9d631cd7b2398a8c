#pragma once

class IGame;

namespace UI {

// Opens a world's home over the current screen, as the world cards of the home modules do.
class WorldHomeOpener {
 public:
  // With refuseKeyZero a world key of 0 is logged and opens nothing.
  static void Open(IGame* iGame, int world_key, bool refuseKeyZero);
};

}  // namespace UI
