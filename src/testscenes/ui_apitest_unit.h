#pragma once

#include "platform/scene/component.h"

namespace platform {
class RectTransform;
}

namespace Test {

class UI_APITest_Area;

// A slot of the reorderable list: its place in the order, and the row shown in it (the handle and the transform
// that follows the finger while dragged).
class UI_APITest_Unit : public platform::Component {
 public:
  UI_APITest_Area* area = nullptr;
  platform::RectTransform* move = nullptr;
  platform::RectTransform* cachedRectTransform = nullptr;
  int order = 0;
};

}  // namespace Test
