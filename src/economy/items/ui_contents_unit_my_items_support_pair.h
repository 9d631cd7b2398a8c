#pragma once

#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"

namespace UI {

class UI_ContentsUnit_MyItems_Support;

// A row of two support items; an empty half is hidden.
class UI_ContentsUnit_MyItems_Support_Pair : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_MyItems_Support_Pair";

  UI_ContentsUnit_MyItems_Support* leftUnit = nullptr;
  UI_ContentsUnit_MyItems_Support* rightUnit = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
