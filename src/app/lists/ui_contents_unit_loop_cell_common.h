#pragma once

#include "app/lists/loop_cell_base.h"

namespace UI {

// The cell of fixed leading cells and placeholder rows: its content is static, so a row update
// changes nothing.
class UI_ContentsUnit_LoopCell_Common : public LoopCellBase {
 public:
  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}
};

}  // namespace UI
