#pragma once

#include <vector>

#include "app/lists/cell_data_container.h"
#include "net/messages/world_list_messages.h"

// A list row of world cards: the worlds of one cell, in order, at most one per card slot.
class WorldPairsCellData : public UI::CellDataContainer {
 public:
  std::vector<WorldViewStructure> datas;
};
