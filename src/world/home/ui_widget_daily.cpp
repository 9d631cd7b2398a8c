/*
 * Dresses the attendance widget in two steps: waking sets the title text, and a catalogue row
 * gives the background picture and the text colours. BuildTemplate makes the parts that both steps
 * fill, and a part is tested for null before it is touched.
 */
#include "world/home/ui_widget_daily.h"

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "core/tables/data_rows.h"
#include "core/texts/txt_mgr.h"
#include "platform/scene/widgets.h"

namespace UI {

void UI_Widget_Daily::Awake() {
  AbstractWidget::Awake();
  if (textTitle) textTitle->text = TxtMgr::Get("Attend");
}

void UI_Widget_Daily::SetData(std::shared_ptr<const WorldWidgetData> row) {
  AbstractWidget::SetData(row);
  // The base has already stored the null row here, so the table data is cleared while the old look
  // stays.
  if (!row) return;
  if (imgBg) {
    if (uiService) imgBg->sprite = uiService->GetSprite(std::string(row->image));
    imgBg->color = row->color_image_1;
  }
  if (textTitle) textTitle->color = row->color_text_1;
  if (textCount) textCount->color = row->color_text_1;
}

void UI_Widget_Daily::SetEditMode(bool isEditMode, bool isResetPosition) {
  AbstractWidget::SetEditMode(isEditMode, isResetPosition);
  // In edit mode the background stops catching touches.
  if (imgBg) imgBg->raycastTarget = !isEditMode;
}

std::unique_ptr<platform::GameObject> UI_Widget_Daily::BuildTemplate() {
  auto root = BuildBase<UI_Widget_Daily>(kTypeName, kSize);
  auto& view = *root->GetComponent<UI_Widget_Daily>();
  platform::GameObject* content = Content(*root);
  view.imgBg = parts::Place("ImgBg", content, {}, root->transform().sizeDelta)->AddComponent<platform::Image>();
  view.textTitle = parts::Label("TxtTitle", content, {0, 18});
  view.textCount = parts::Label("TxtCount", content, {0, -18});
  return root;
}

}  // namespace UI
