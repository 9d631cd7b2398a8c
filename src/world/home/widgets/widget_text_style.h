#pragma once

#include <string>

#include "platform/scene/math.h"
#include "world/home/widgets/ui_popup_widget.h"

namespace UI {

class AbstractWidget;

// What a text widget's record keeps of its text: the text as typed, its colour, alignment and font style. The
// editor reads and writes a preview's text through it, so every text kind that stores the record's two arrays
// takes the editor's changes.
struct WidgetTextStyle {
  std::string text;
  platform::Color color = platform::Color::White();
  UI_Popup_Widget::eAlign align = UI_Popup_Widget::eAlign::Center;
  bool bold = false;

  // The widget's record read back; a colour that does not read is the row's text colour, an alignment code that is
  // not known is centre.
  static WidgetTextStyle Of(const AbstractWidget& widget);
  // Writes the style into the widget's record and gives the record back to the widget.
  void ApplyTo(AbstractWidget& widget) const;

  // Equal within a squared RGBA distance below 1e-10.
  static bool SameColor(const platform::Color& a, const platform::Color& b);
};

}  // namespace UI
