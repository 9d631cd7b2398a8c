#pragma once

#include <string>

#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"

class IGameUI;

namespace platform {
class Text;
}

namespace FM_Utility {

// The font check of the test scenes: one label of its own under the host's page panel shows a text set as a given
// label sets it, so the two can be compared. The scene holds one of these; each check reuses its label.
class TextTest : public platform::Component {
 public:
  static constexpr platform::Vector2 kLabelSize{375, 1000};

  // The host whose page panel takes the label.
  IGameUI* iGameUI = nullptr;
  // The label of the checks, once the first one made it.
  platform::Text* txtTest = nullptr;

  // Shows the given label's text ("\n" written as two characters breaks the line) in its size, alignment and colour
  // and its style's font, line spacing and best fit; the label catches no touches. Ends a frame later, when it has
  // been laid out. Without a host nothing is shown.
  platform::Routine StartFontTest(const platform::Text& from);

  // The text with every backslash followed by n turned into a line break.
  static std::string WithLineBreaks(const std::string& text);

 private:
  platform::Text* Label();

  platform::ObjectRef labelObject_;
};

}  // namespace FM_Utility
