/*
 * Writes the row number into the label, if there is one, and leaves the object's name alone.
 */
#include "testscenes/scroll_index_callback3.h"

#include <string>

#include "platform/scene/widgets.h"

void ScrollIndexCallback3::OnUpdateScroll(int idx, const UI::CellRow&, IGameUI*) {
  if (text) text->text = "Cell " + std::to_string(idx);
}
