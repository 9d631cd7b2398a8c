#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

namespace platform {

// The camera that draws a canvas or the scene. With a target texture it draws into that texture,
// else onto the screen.
class Camera : public Component {
 public:
  bool orthographic = true;
  // Half the height of the view in world units.
  float orthographicSize = 5;
  std::shared_ptr<Texture> targetTexture;
};

}  // namespace platform
