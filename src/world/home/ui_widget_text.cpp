#include "world/home/ui_widget_text.h"

#include "platform/scene/widgets.h"

namespace UI {

void UI_Widget_Text::SetData(const WidgetSaveData& record) {
  KeptContentWidget::SetData(record);
  // The stored text shows until the text editing comes.
  if (textMain && !record.contents.empty()) textMain->text = record.contents[0];
}

}  // namespace UI
