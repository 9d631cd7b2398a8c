#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/lists/cell_data_container.h"
#include "net/messages/e_item_type.h"
#include "platform/scene/math.h"

// One shop item as a half of a shop row shows it.
struct TempShopItemData {
  platform::Color bgColor{0, 0, 0, 0};
  int32_t itemKey = 0;
  // The text shown and logged.
  std::string itemName;
  std::string textureURL;
  int32_t price = 0;
  bool isCommentData = false;
  eItemType itemType = eItemType::Normal;
  std::string property;
};

// A shop row: two items side by side; `right` is absent on an odd last row, and both are on the ad row.
class TempShopCellData : public UI::CellDataContainer {
 public:
  std::optional<TempShopItemData> left;
  std::optional<TempShopItemData> right;
  bool isCommentData = false;
};
