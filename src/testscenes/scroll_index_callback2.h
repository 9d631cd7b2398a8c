#pragma once

#include <array>
#include <random>

#include "app/lists/loop_cell_base.h"

namespace platform {
class LayoutElement;
class Text;
}  // namespace platform

// A recycled list cell of the list test scene whose width changes from row to row: one of three widths, chosen at
// random each time it shows a row.
class ScrollIndexCallback2 : public LoopCellBase {
 public:
  static constexpr std::array<float, 3> randomWidths{120, 240, 360};

  platform::Text* text = nullptr;
  platform::LayoutElement* element = nullptr;

  void OnUpdateScroll(int idx, const UI::CellRow& data, IGameUI* iUI) override;

 private:
  std::minstd_rand random_{std::random_device{}()};
};
