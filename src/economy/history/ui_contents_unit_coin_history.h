#pragma once

#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"

namespace platform {
class Text;
}

namespace UI {

// A coin history row: date, description and amount, with the coin mark on spendings; an item got by ads shows
// no amount.
class UI_ContentsUnit_CoinHistory : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_CoinHistory";

  platform::GameObject* objCoin = nullptr;
  platform::Text* txtDate = nullptr;
  platform::Text* txtDesc = nullptr;
  platform::GameObject* objPrice = nullptr;
  platform::Text* txtPrice = nullptr;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  // The row's short date as the cell shows it: without the century, full stops between its parts.
  static std::string ShownDate(const std::string& date);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
