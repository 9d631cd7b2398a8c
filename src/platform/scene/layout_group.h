#pragma once

#include "platform/scene/component.h"

namespace platform {

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// Places the active children of its object one after another. It lays out when enabled and when
// asked; switching it off and on lays out again at once.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0;

  virtual void SetLayout() = 0;

 protected:
  void OnEnable() override { SetLayout(); }
};

// Children from the top down.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  void SetLayout() override;
};

// Children from the left to the right.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  void SetLayout() override;
};

}  // namespace platform
