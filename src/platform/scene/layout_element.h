#pragma once

#include "platform/scene/component.h"

namespace platform {

// The sizes an element asks of the layout group that places it; a size below 0 is not set. With
// ignoreLayout the groups leave the element out: they neither place it nor count it.
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
};

}  // namespace platform
