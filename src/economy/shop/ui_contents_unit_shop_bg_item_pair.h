#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "economy/shop/temp_shop_item_data.h"

namespace UI {

class UI_ContentsUnit_Shop_Bg_Item;

// A shop row: two items side by side, the right one hidden on an odd last row, both hidden on the ad row.
class UI_ContentsUnit_Shop_Bg_Item_Pair : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Shop_Bg_Item_Pair";

  UI_ContentsUnit_Shop_Bg_Item* leftUnit = nullptr;
  UI_ContentsUnit_Shop_Bg_Item* rightUnit = nullptr;
  // Shown on the ad row only.
  platform::GameObject* objAdBanner = nullptr;

  std::function<void(const TempShopItemData&)> onClickItem;

  void OnUpdateScroll(int index, const CellRow& rowData, IGameUI* ui) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
