#pragma once

#include <optional>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "net/messages/home_module_messages.h"

// A list row of page cards: a fixed number of places, each empty or holding the page record its card shows.
class WorldDetailDataPairs : public UI::CellDataContainer {
 public:
  explicit WorldDetailDataPairs(int dataCount) : datas(static_cast<size_t>(dataCount > 0 ? dataCount : 0)) {}

  std::vector<std::optional<HomeModuleWorldDetailStructure>> datas;
};
