#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

class GameObject;

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// Where children sit inside a group that has more room than they take.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Places the active children of its object one after another, inside the padding and with spacing between
// them, anchored to the group's top-left corner. Children marked to ignore layout are left out. It lays out when
// enabled and when asked; switching it off and on lays out again at once.
//
// A group that controls its children's width (height) sizes them: along its own axis to their preferred
// size, across it to its own width (height) inside the padding. Otherwise children keep their sizes.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;

  virtual void SetLayout() = 0;
  // The room the group wants: padding, its children (at their preferred sizes where it sizes them) and the
  // spacing between them.
  virtual Vector2 PreferredSize() const = 0;

 protected:
  void OnEnable() override { SetLayout(); }
  void Arrange(bool vertical);
  Vector2 Measure(bool vertical) const;

 private:
  std::vector<GameObject*> LayoutChildren() const;
  // A child's size along (main) and across (cross) the group's axis; inner is the room inside the padding
  // across it, or none while measuring.
  Vector2 ChildSize(const GameObject& child, bool vertical, const float* innerCross) const;
};

// Children from the top down.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  void SetLayout() override { Arrange(true); }
  Vector2 PreferredSize() const override { return Measure(true); }
};

// Children from the left to the right.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  void SetLayout() override { Arrange(false); }
  Vector2 PreferredSize() const override { return Measure(false); }
};

}  // namespace platform
