#include "world/home/ui_widget_dday.h"

#include "platform/scene/widgets.h"

namespace UI {

void UI_Widget_Dday::SetData(const WidgetSaveData& record) {
  KeptContentWidget::SetData(record);
  // The stored title shows until the counter comes.
  if (textMain && record.contents.size() >= 2) textMain->text = record.contents[0];
}

}  // namespace UI
