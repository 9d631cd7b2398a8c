#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace platform {

class Text;

// What a label may say beyond its text, size, alignment and colour: its font by name, the distance between its
// lines, whether the renderer may shrink it to fit its rectangle, and whether it catches touches. It sits beside
// the Text on the label's object; a label without one uses the runtime's font at spacing 1, never shrinks and lets
// touches through to what lies below.
class TextStyle : public Component, public RaycastTarget {
 public:
  // Empty: the runtime's font.
  std::string font;
  // The distance between two baselines as a share of the font's own; a negative one counts as 0.
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  bool raycastTarget = false;

  // While told to, and while the label beside it shows (a clear label catches nothing).
  bool CatchesRaycast() const override;

  // The style beside the label, made when it has none.
  static TextStyle& Of(Text& label);
  // The label's line spacing: 1 without a style.
  static float LineSpacingOf(const Text& label);
};

}  // namespace platform
