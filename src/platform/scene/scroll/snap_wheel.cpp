/*
 * Keeps an ordered list of panels and the index of the centred one, which is -1 exactly while the
 * list is empty. Index changes through GoToPanel are reported; adding the first panel and emptying
 * the wheel are silent.
 */
#include "platform/scene/scroll/snap_wheel.h"

#include <algorithm>

#include "platform/scene/game_object.h"

namespace platform {

void SnapWheel::AddPanel(GameObject* panel) {
  if (!panel) return;
  panel->SetParent(&gameObject());
  panels_.push_back(panel);
  if (current_ < 0) current_ = 0;
}

void SnapWheel::RemoveLast() {
  if (panels_.empty()) return;
  GameObject::Destroy(panels_.back());
  panels_.pop_back();
  // The centred panel may have been the one removed; the wheel settles on the new last one.
  if (current_ >= PanelCount()) GoToPanel(PanelCount() - 1);
  // GoToPanel does nothing on an empty wheel, so the index is reset here.
  if (panels_.empty()) current_ = -1;
}

void SnapWheel::RemoveAll() {
  for (GameObject* panel : panels_) GameObject::Destroy(panel);
  panels_.clear();
  current_ = -1;
}

void SnapWheel::GoToPanel(int index) {
  if (panels_.empty()) return;
  index = std::clamp(index, 0, PanelCount() - 1);
  if (index == current_) return;
  int previous = current_;
  // Stored before the report, so a listener that asks for CurrentPanel gets the new index.
  current_ = index;
  onCentred_.OnNext(index, previous);
}

GameObject* SnapWheel::Panel(int index) const {
  if (index < 0 || index >= PanelCount()) return nullptr;
  return panels_[static_cast<size_t>(index)];
}

}  // namespace platform
