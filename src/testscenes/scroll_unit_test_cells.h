#pragma once

#include "app/lists/infinity_scroll_view.h"
#include "app/lists/loop_cell_base.h"

namespace Test {

// The cell of the scroll test scene: named after the row it shows.
class Scroll_Unit_Test : public LoopCellBase {
 public:
  void OnUpdateScroll(int idx, const UI::CellRow& data, IGameUI* iUI) override;
};

// Fixed leading cells of the scroll test scene: never recycled, and a row drawn on them changes nothing.
class Scroll_Unit_Test_Fixed : public LoopCellBase {
 public:
  Scroll_Unit_Test_Fixed() { isLoopCell = false; }
  void OnUpdateScroll(int, const UI::CellRow&, IGameUI*) override {}
};
using Scroll_Unit_Test_0 = Scroll_Unit_Test_Fixed;
using Scroll_Unit_Test_1 = Scroll_Unit_Test_Fixed;
using Scroll_Unit_Test_2 = Scroll_Unit_Test_Fixed;
using Scroll_Unit_Test_9 = Scroll_Unit_Test_Fixed;

// The scroll test scene's list: sixty empty rows handed to its recycling list when the scene starts.
class Scroll_Test_Mono : public platform::Component {
 public:
  static constexpr int kRowCount = 60;

  UI::InfinityScrollView* scrollView = nullptr;

 protected:
  void Start() override;
};

}  // namespace Test
