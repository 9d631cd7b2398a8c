/*
 * Shows a vote's background and main label from its catalogue row and carries its stored record
 * through: what loading reads into the kept data, saving writes back. The background and label sit
 * under one hit group, so edit mode can switch off touches for both at once.
 */
#include "world/home/ui_widget_vote.h"

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "core/tables/data_rows.h"
#include "platform/scene/widgets.h"

namespace UI {

void UI_Widget_Vote::SetData(std::shared_ptr<const WorldWidgetData> row) {
  AbstractWidget::SetData(row);
  // A null row replaces the stored one in the base, but the look stays.
  if (!row) return;
  if (imgBg) {
    if (uiService) imgBg->sprite = uiService->GetSprite(std::string(row->image));
    imgBg->color = row->color_image_1;
  }
  if (textMain) textMain->color = row->color_text_1;
}

void UI_Widget_Vote::SetData(const WidgetSaveData& record) {
  AbstractWidget::SetData(record);
  kept.Read(record);
}

void UI_Widget_Vote::SetEditMode(bool isEditMode, bool isResetPosition) {
  AbstractWidget::SetEditMode(isEditMode, isResetPosition);
  if (hitSwitch) hitSwitch->blocksRaycasts = !isEditMode;
}

WidgetSaveData UI_Widget_Vote::ToWidgetSaveData() const {
  // The base brings the table id and the place; the kept data then goes on top.
  WidgetSaveData record = AbstractWidget::ToWidgetSaveData();
  kept.WriteInto(record);
  return record;
}

std::unique_ptr<platform::GameObject> UI_Widget_Vote::BuildTemplate() {
  auto root = BuildBase<UI_Widget_Vote>(kTypeName, kSize);
  auto& view = *root->GetComponent<UI_Widget_Vote>();
  platform::GameObject* hits = parts::Place("HitSwitch", Content(*root), {}, root->transform().sizeDelta);
  view.hitSwitch = hits->AddComponent<platform::CanvasGroup>();
  view.imgBg = parts::Place("ImgBg", hits, {}, root->transform().sizeDelta)->AddComponent<platform::Image>();
  view.textMain = parts::Label("TxtMain", hits);
  return root;
}

}  // namespace UI
