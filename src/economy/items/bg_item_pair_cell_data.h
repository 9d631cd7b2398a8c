#pragma once

#include <optional>

#include "app/lists/cell_data_container.h"
#include "net/messages/service_messages.h"

// A row of two bought items side by side: `data2` is empty on an odd last row, both on the placeholder row.
class BgItemPairCellData : public UI::CellDataContainer {
 public:
  std::optional<BuyItemStructure> data1;
  std::optional<BuyItemStructure> data2;
};
