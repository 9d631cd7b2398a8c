/*
 * Draws a list row as a label, an object name and a colour computed from the row number alone, so
 * a recycled cell keeps nothing of its former row. Widgets left null are skipped.
 */
#include "testscenes/scroll_index_callback1.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

platform::Color ScrollIndexCallback1::Rainbow(float p) {
  const float scaled = std::clamp(p, 0.f, 1.f) * 6.f;
  const int i = static_cast<int>(std::floor(scaled));
  const float f = scaled - static_cast<float>(i);
  // At p = 1 scaled is 6 and f is 0, so the modulo leads back to case 0 and plain red.
  switch (i % 6) {
    case 0:
      return {1, f, 0, 1};
    case 1:
      return {1 - f, 1, 0, 1};
    case 2:
      return {0, 1, f, 1};
    case 3:
      return {0, 1 - f, 1, 1};
    case 4:
      return {f, 0, 1, 1};
    default:
      return {1, 0, 1 - f, 1};
  }
}

void ScrollIndexCallback1::Start() {
  if (itemButton) itemButton->onClick().Subscribe(lifetime(), [] {});
}

void ScrollIndexCallback1::OnUpdateScroll(int idx, const UI::CellRow&, IGameUI*) {
  const std::string name = "Cell " + std::to_string(idx);
  if (text) text->text = name;
  if (tmpText) tmpText->text = name;
  gameObject().SetName(name);
  // Rows from 50 on are clamped to the end of the rainbow and all come out red.
  if (image) image->color = Rainbow(static_cast<float>(idx) / kRainbowRows);
}
