#pragma once

#include "platform/scene/rect_transform.h"

namespace platform {

class GameObject;

// The sizes layout reads of an element. An enabled LayoutElement's sizes come first; without a preferred size
// there, an enabled label prefers its text's size and an enabled layout group on the element the room its
// children take; an element with none of them prefers the size it has. The preferred size is never below the minimum
// size (0 unless set).
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rt, RectTransform::Axis axis);
  static float GetPreferredSize(const RectTransform& rt, RectTransform::Axis axis);
  // Whether layout groups leave the object out: inactive, going, or its layout element says so.
  static bool IsIgnored(const GameObject& go);
};

}  // namespace platform
