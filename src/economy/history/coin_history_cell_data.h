#pragma once

#include <string>

#include "app/lists/cell_data_container.h"

// One row of a coin or energy history.
class CoinHistoryCellData : public UI::CellDataContainer {
 public:
  bool coinUseData = false;
  std::string date;
  std::string desc;
  std::string price;
  // The spending was an item got by watching ads.
  bool isAdItem = false;
  bool isEnergyUse = false;
};
