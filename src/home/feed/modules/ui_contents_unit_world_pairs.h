#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/lists/loop_cell_base.h"
#include "kit/world/ui_contents_unit_world.h"

namespace UI {

// A list cell of world cards for a WorldPairsCellData row: the row's worlds fill the first slots, the other
// slots hide. A tap on a card reports its world key.
class UI_ContentsUnit_World_Pairs : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Pairs";
  static constexpr int kSlotCount = 5;
  static constexpr float kSpacing = 20;

  std::vector<UI_ContentsUnit_World*> units;
  std::function<void(int world_key)> onClickUnit;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Rows of another type leave the cell as it was.
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  // Every slot gives its picture back.
  void ReturnCell() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
