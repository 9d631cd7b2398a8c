#pragma once

#include <cstdint>
#include <vector>

// Published on the app-wide broker when items were unlocked for a world: one widget (itemsInPackage empty) or a
// package and the item keys of its widgets.
struct WorldItemPurchaseMessage {
  int32_t world_key = 0;
  int32_t item_key = 0;
  std::vector<int32_t> itemsInPackage;
};
