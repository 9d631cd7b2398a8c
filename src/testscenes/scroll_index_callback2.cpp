/*
 * Labels a list row, names its object after it and gives it a random width, so the same row can
 * change width when it is drawn again.
 */
#include "testscenes/scroll_index_callback2.h"

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/widgets.h"

void ScrollIndexCallback2::OnUpdateScroll(int idx, const UI::CellRow&, IGameUI*) {
  const std::string name = "Cell " + std::to_string(idx);
  if (text) text->text = name;
  gameObject().SetName(name);
  // Of the hundred draws, 34 fall on the first width and 33 on each of the others.
  const auto draw = std::uniform_int_distribution<int>(0, 99)(random_);
  if (element) element->preferredWidth = randomWidths[static_cast<size_t>(draw) % randomWidths.size()];
}
