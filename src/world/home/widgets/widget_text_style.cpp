/*
 * Converts between a text widget's saved record and an editable style. Of fills a style from the
 * record, and ApplyTo writes the same four slots back and passes the record to SetData. Both rely
 * on one layout: contents hold text then colour, options hold alignment then font style.
 */
#include "world/home/widgets/widget_text_style.h"

#include <algorithm>

#include "content/tables/data_rows.h"
#include "content/tables/table_color.h"
#include "world/home/widgets/abstract_widget.h"
#include "world/home/widgets/ui_widget_text.h"

namespace UI {

namespace {

using eAlign = UI_Popup_Widget::eAlign;

int32_t AlignCode(eAlign align) {
  switch (align) {
    case eAlign::Left:
      return UI_Widget_Text::kAlignLeft;
    case eAlign::Right:
      return UI_Widget_Text::kAlignRight;
    case eAlign::Center:
      break;
  }
  return UI_Widget_Text::kAlignCenter;
}

eAlign AlignOf(int32_t code) {
  if (code == UI_Widget_Text::kAlignLeft) return eAlign::Left;
  if (code == UI_Widget_Text::kAlignRight) return eAlign::Right;
  return eAlign::Center;
}

}  // namespace

WidgetTextStyle WidgetTextStyle::Of(const AbstractWidget& widget) {
  WidgetTextStyle style;
  if (widget.TableData()) style.color = widget.TableData()->color_text_1;
  const WidgetSaveData record = widget.ToWidgetSaveData();
  if (!record.contents.empty()) style.text = record.contents[0];
  if (record.contents.size() >= 2) {
    // The stored colour lacks the leading '#', so it is put back for parsing; a failed parse keeps
    // the colour chosen above.
    if (auto parsed = ParseTableColor("#" + record.contents[1])) style.color = *parsed;
  }
  if (!record.options.empty()) style.align = AlignOf(record.options[0]);
  if (record.options.size() >= 2) style.bold = record.options[1] == UI_Widget_Text::kStyleBold;
  return style;
}

void WidgetTextStyle::ApplyTo(AbstractWidget& widget) const {
  WidgetSaveData record = widget.ToWidgetSaveData();
  // Resizing only grows the arrays: one entry becomes two, while three stay three, so later
  // entries survive the edit.
  record.contents.resize(std::max<size_t>(record.contents.size(), 2));
  record.options.resize(std::max<size_t>(record.options.size(), 2));
  record.contents[0] = text;
  record.contents[1] = UI_Widget_Text::ColorToHex(color);
  record.options[0] = AlignCode(align);
  record.options[1] = bold ? UI_Widget_Text::kStyleBold : UI_Widget_Text::kStyleNormal;
  widget.SetData(record);
}

bool WidgetTextStyle::SameColor(const platform::Color& a, const platform::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // Alpha counts too. A gap of 0.001 in one channel squares to 1e-6 and differs; 0.000001 gives
  // 1e-12 and matches.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace UI
