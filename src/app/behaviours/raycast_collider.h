#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

// An element that draws nothing but catches the touches over its rectangle, like any picture would.
class RaycastCollider : public platform::Component, public platform::RaycastTarget {
 public:
  bool raycastTarget = true;
  bool CatchesRaycast() const override { return raycastTarget; }
};
