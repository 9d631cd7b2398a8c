#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace platform {

// Sits beside a Text and reports a tap on one of its <link="id">...</link> spans with the span's id. The text
// catches touches at its rectangle while raycastTarget is on, so that a link can be reached through what lies
// below it; a tap on the text outside any link reports nothing and reaches the buttons above the text.
class TextLinkHandler : public Component, public RaycastTarget {
 public:
  bool raycastTarget = true;
  bool CatchesRaycast() const override { return raycastTarget; }

  Subject<std::string>& onLinkTapped() { return onLinkTapped_; }
  // The ids of the links the text beside it holds now, in order (an id without a value is empty).
  std::vector<std::string> LinkIds() const;

 private:
  friend TapResult TapLink(Scene& scene, GameObject* target, std::string_view linkId);
  // Reports the link when the text holds one with that id; false when it holds none.
  bool Tap(std::string_view id);

  Subject<std::string> onLinkTapped_;
};

// Taps the link with that id in target's text (its TextLinkHandler's), as Scene::Tap taps a button: the touch at
// the centre of target's rectangle must reach target itself. NoHandler when target has no live link handler
// taking touches, a canvas group takes its taps away, or its text holds no such link.
TapResult TapLink(Scene& scene, GameObject* target, std::string_view linkId);

}  // namespace platform
