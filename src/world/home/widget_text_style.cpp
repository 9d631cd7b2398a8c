/*
 * Carries a text widget's look between its record and a plain value. Of reads the record and
 * ApplyTo writes it back, using the same slots: text and colour code in the contents, alignment
 * and weight in the options.
 */
#include "world/home/widget_text_style.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/tables/data_rows.h"
#include "core/tables/table_color.h"
#include "world/home/abstract_widget.h"

namespace UI {

namespace {

using eAlign = UI_Popup_Widget::eAlign;

int32_t AlignCode(eAlign align) {
  switch (align) {
    case eAlign::Left:
      return WidgetTextStyle::kAlignLeft;
    case eAlign::Right:
      return WidgetTextStyle::kAlignRight;
    case eAlign::Center:
      break;
  }
  return WidgetTextStyle::kAlignCenter;
}

// An unknown code reads as centred, so the next ApplyTo replaces it with the centre code.
eAlign AlignOf(int32_t code) {
  if (code == WidgetTextStyle::kAlignLeft) return eAlign::Left;
  if (code == WidgetTextStyle::kAlignRight) return eAlign::Right;
  return eAlign::Center;
}

// Clamped before scaling, so 1.2 gives 255 and still fits two hex digits; 0.5 gives 127.5, which
// rounds to 128.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

WidgetTextStyle WidgetTextStyle::Of(const AbstractWidget& widget) {
  WidgetTextStyle style;
  // The row's colour is the fallback, kept when the stored code is absent or does not parse.
  if (widget.TableData()) style.color = widget.TableData()->color_text_1;
  const WidgetSaveData record = widget.ToWidgetSaveData();
  if (!record.contents.empty()) style.text = record.contents[0];
  if (record.contents.size() >= 2) {
    if (auto parsed = ParseTableColor("#" + record.contents[1])) style.color = *parsed;
  }
  if (!record.options.empty()) style.align = AlignOf(record.options[0]);
  if (record.options.size() >= 2) style.bold = record.options[1] == kStyleBold;
  return style;
}

void WidgetTextStyle::ApplyTo(AbstractWidget& widget) const {
  WidgetSaveData record = widget.ToWidgetSaveData();
  // Short lists grow to two slots, while longer ones keep their extra entries.
  record.contents.resize(std::max<size_t>(record.contents.size(), 2));
  record.options.resize(std::max<size_t>(record.options.size(), 2));
  record.contents[0] = text;
  record.contents[1] = ColorCode(color);
  record.options[0] = AlignCode(align);
  record.options[1] = bold ? kStyleBold : kStyleNormal;
  widget.SetData(record);
}

bool WidgetTextStyle::SameColor(const platform::Color& a, const platform::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // A squared limit of 1e-10 is a distance of 1e-5, far below one colour step of 1/255.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

std::string WidgetTextStyle::ColorCode(const platform::Color& color) {
  // Eight hex digits and the closing zero; opaque red gives FF0000FF.
  char code[9];
  std::snprintf(code, sizeof code, "%02X%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b),
                Channel(color.a));
  return code;
}

}  // namespace UI
