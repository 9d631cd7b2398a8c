/*
 * Shows a widget from its table row and keeps the contents and options of its saved record as
 * plain members. The row drives only the look; the record's two fields travel from SetData to
 * ToWidgetSaveData and are not interpreted on the way.
 */
#include "world/home/kept_content_widget.h"

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "core/tables/data_rows.h"
#include "platform/scene/widgets.h"

namespace UI {

void KeptContentWidget::SetData(std::shared_ptr<const WorldWidgetData> row) {
  AbstractWidget::SetData(row);
  // A null row still reaches the base class but leaves sprite and colours as they are.
  if (!row) return;
  if (imgBg) {
    if (uiService) imgBg->sprite = uiService->GetSprite(std::string(row->image));
    imgBg->color = row->color_image_1;
  }
  if (textMain) textMain->color = row->color_text_1;
}

void KeptContentWidget::SetData(const WidgetSaveData& record) {
  AbstractWidget::SetData(record);
  contents_ = record.contents;
  options_ = record.options;
}

void KeptContentWidget::SetEditMode(bool isEditMode, bool isResetPosition) {
  AbstractWidget::SetEditMode(isEditMode, isResetPosition);
  // A CanvasGroup covers its children too, so clearing the flag in edit mode lets touches pass the
  // background and the text.
  if (hitSwitch) hitSwitch->blocksRaycasts = !isEditMode;
}

WidgetSaveData KeptContentWidget::ToWidgetSaveData() const {
  WidgetSaveData record = AbstractWidget::ToWidgetSaveData();
  record.contents = contents_;
  record.options = options_;
  return record;
}

void KeptContentWidget::AddKeptParts(platform::GameObject& root, KeptContentWidget& view) {
  platform::GameObject* hits = parts::Place("HitSwitch", Content(root), {}, root.transform().sizeDelta);
  view.hitSwitch = hits->AddComponent<platform::CanvasGroup>();
  view.imgBg = parts::Place("ImgBg", hits, {}, root.transform().sizeDelta)->AddComponent<platform::Image>();
  view.textMain = parts::Label("TxtMain", hits);
}

}  // namespace UI
