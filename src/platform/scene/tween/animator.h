#pragma once

#include "platform/scene/component.h"

namespace platform {

// A looping animation of its element (a spinner's turn). Switching the component on plays it from where it
// was, switching it off stops it there; its frames belong to the template.
class Animator : public Component {
 public:
  bool isPlaying() const { return isActiveAndEnabled(); }
};

}  // namespace platform
