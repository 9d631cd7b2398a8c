#pragma once

#include <cstdint>
#include <string>

#include "app/lists/cell_data_container.h"
#include "kit/world/e_world_list_detail_state.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_page_messages.h"

// One page cell of a category row: its record (a WorldCategoryDetailSimpleStructure in `data`, or none for a
// cell that creates a category), the viewer's standing in the world and what the cell stands for.
class WorldCategoryDetailSimpleScrollData : public UI::CellDataContainer {
 public:
  eWorldRole worldRole = eWorldRole::Not_Joined;
  int32_t worldKey = 0;
  std::string worldTitle;
  int32_t categoryKey = 0;
  eWorldListDetailState slotType = eWorldListDetailState::Detail;
};
