#pragma once

#include "app/lists/loop_cell_base.h"

namespace platform {
class Text;
}  // namespace platform

// The plainest recycled list cell of the list test scene: its row number in its label.
class ScrollIndexCallback3 : public LoopCellBase {
 public:
  platform::Text* text = nullptr;

  void OnUpdateScroll(int idx, const UI::CellRow& data, IGameUI* iUI) override;
};
