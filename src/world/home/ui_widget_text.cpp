#include "world/home/ui_widget_text.h"

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "core/tables/data_rows.h"
#include "platform/scene/widgets.h"

namespace UI {

void UI_Widget_Text::SetData(std::shared_ptr<const WorldWidgetData> row) {
  AbstractWidget::SetData(row);
  if (!row) return;
  if (imgBg) {
    if (uiService) imgBg->sprite = uiService->GetSprite(std::string(row->image));
    imgBg->color = row->color_image_1;
  }
  if (textMain) textMain->color = row->color_text_1;
}

void UI_Widget_Text::SetData(const WidgetSaveData& record) {
  AbstractWidget::SetData(record);
  kept.Read(record);
  // The stored text shows until the text editing comes.
  if (textMain && !record.contents.empty()) textMain->text = record.contents[0];
}

void UI_Widget_Text::SetEditMode(bool isEditMode, bool isResetPosition) {
  AbstractWidget::SetEditMode(isEditMode, isResetPosition);
  if (hitSwitch) hitSwitch->blocksRaycasts = !isEditMode;
}

WidgetSaveData UI_Widget_Text::ToWidgetSaveData() const {
  WidgetSaveData record = AbstractWidget::ToWidgetSaveData();
  kept.WriteInto(record);
  return record;
}

std::unique_ptr<platform::GameObject> UI_Widget_Text::BuildTemplate() {
  auto root = BuildBase<UI_Widget_Text>(kTypeName, kSize);
  auto& view = *root->GetComponent<UI_Widget_Text>();
  platform::GameObject* hits = parts::Place("HitSwitch", Content(*root), {}, root->transform().sizeDelta);
  view.hitSwitch = hits->AddComponent<platform::CanvasGroup>();
  view.imgBg = parts::Place("ImgBg", hits, {}, root->transform().sizeDelta)->AddComponent<platform::Image>();
  view.textMain = parts::Label("TxtMain", hits);
  return root;
}

}  // namespace UI
