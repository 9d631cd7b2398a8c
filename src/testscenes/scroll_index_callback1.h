#pragma once

#include "app/lists/loop_cell_base.h"
#include "platform/scene/math.h"

namespace platform {
class Image;
class Text;
class Button;
}  // namespace platform

// A recycled list cell of the list test scene: its row number in both labels and a colour along the rainbow.
class ScrollIndexCallback1 : public LoopCellBase {
 public:
  // Rows of the rainbow: row idx takes the colour at idx / kRainbowRows.
  static constexpr float kRainbowRows = 50;

  platform::Image* image = nullptr;
  platform::Text* text = nullptr;
  platform::Text* tmpText = nullptr;
  platform::Button* itemButton = nullptr;

  // The colour at progress p (clamped to 0..1) along red, yellow, green, cyan, blue, magenta and back to red.
  static platform::Color Rainbow(float p);

  void OnUpdateScroll(int idx, const UI::CellRow& data, IGameUI* iUI) override;

 protected:
  void Start() override;
};
