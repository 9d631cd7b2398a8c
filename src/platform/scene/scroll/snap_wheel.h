#pragma once

#include <vector>

#include "platform/rx/subject.h"
#include "platform/scene/component.h"

namespace platform {

class GameObject;

// A wheel of panels that always rests with one panel centred. Panels are children of the wheel's object, in order.
// Centring a different panel reports (new index, previous index). Look, spacing and snapping speed belong to the
// template.
class SnapWheel : public Component {
 public:
  Subject<int, int>& onCentred() { return onCentred_; }

  // Adopts the panel as the last one; the first panel of an empty wheel is its starting panel, centred quietly.
  void AddPanel(GameObject* panel);
  void RemoveLast();
  void RemoveAll();
  // Centres the panel at index (clamped); reports only when the centred panel changes.
  void GoToPanel(int index);
  int CurrentPanel() const { return current_; }
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  GameObject* Panel(int index) const;

 private:
  std::vector<GameObject*> panels_;
  int current_ = -1;
  Subject<int, int> onCentred_;
};

}  // namespace platform
