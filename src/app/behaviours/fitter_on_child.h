#pragma once

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace platform {
class LayoutElement;
class RectTransform;
}  // namespace platform

// Every frame, sizes a target element to a child element's width and/or height plus a margin, and docks it
// beside the child: right of it (horizontalOffset above 0) or left of it (below 0), above it (verticalOffset
// above 0) or below it (below 0); an offset of 0 leaves that side's position alone. The layout element on this
// component's own element, when there is one, prefers the target's new size.
class FitterOnChild : public platform::Component {
 public:
  bool horizontal = false;
  bool vertical = false;
  float horizontalMargin = 0;
  float verticalMargin = 0;
  bool horizontalAnchor = false;
  bool verticalAnchor = false;
  float horizontalOffset = 0;
  float verticalOffset = 0;

  void SetFitTarget(platform::RectTransform* rect);
  void SetChildTarget(platform::RectTransform* rect);
  // The per-frame step, callable at any time.
  void ForceUpdate();

 protected:
  void Awake() override;
  void Update() override { ForceUpdate(); }

 private:
  // Weak: either element may be destroyed before this component.
  platform::ObjectRef fitTarget;
  platform::ObjectRef childTarget;
  platform::LayoutElement* layout = nullptr;
};
