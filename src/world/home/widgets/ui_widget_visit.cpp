/*
 * Shows a single visitor figure, today's or the total, chosen by the type of the table row. The
 * row has to be set first: it picks the title and colours, and SetVisitorCounts ignores its
 * numbers until there is one. Both figures are handed in together, and the one that fits the row
 * goes on to SetCount.
 */
#include "world/home/widgets/ui_widget_visit.h"

#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/tables/data_rows.h"
#include "content/tables/e_widget_type.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"

namespace UI {

void UI_Widget_Visit::SetData(std::shared_ptr<const WorldWidgetData> row) {
  AbstractWidget::SetData(row);
  if (!row) return;
  if (imgBg) {
    if (uiService) imgBg->sprite = uiService->GetSprite(std::string(row->image));
    if (ETCExtension::HasVaue(row->image_color_1)) imgBg->color = row->color_image_1;
  }
  // A row of another type is logged and leaves the title as it was, but its text colour is still
  // applied.
  if (row->type == static_cast<int32_t>(eWidgetType::Visit_Today)) {
    if (textTitle) textTitle->text = TxtMgr::Get("Visitor_Today");
  } else if (row->type == static_cast<int32_t>(eWidgetType::Visit_Total)) {
    if (textTitle) textTitle->text = TxtMgr::Get("Visitor_Total");
  } else {
    Debug::Log(platform::text::Format("[{0}]  is not managed!", row->type));
  }
  if (ETCExtension::HasVaue(row->text_color_1)) {
    if (textTitle) textTitle->color = row->color_text_1;
    if (textCount) textCount->color = row->color_text_1;
  }
}

void UI_Widget_Visit::SetEditMode(bool isEditMode, bool isResetPosition) {
  AbstractWidget::SetEditMode(isEditMode, isResetPosition);
  // The background takes touches outside edit mode only.
  if (imgBg) imgBg->raycastTarget = !isEditMode;
}

// With today 3 and total 120, a Visit_Total row passes on 120 and drops the 3. A row of another
// type changes nothing.
void UI_Widget_Visit::SetVisitorCounts(int32_t today, int32_t total) {
  if (!tableData) return;
  if (tableData->type == static_cast<int32_t>(eWidgetType::Visit_Today)) SetCount(today);
  if (tableData->type == static_cast<int32_t>(eWidgetType::Visit_Total)) SetCount(total);
}

void UI_Widget_Visit::SetCount(int count) {
  if (textCount) textCount->text = Utilities::ToSuffixNumber(count);
}

std::unique_ptr<platform::GameObject> UI_Widget_Visit::BuildTemplate() {
  auto root = BuildBase<UI_Widget_Visit>(kTypeName, kSize);
  auto& view = *root->GetComponent<UI_Widget_Visit>();
  platform::GameObject* content = Content(*root);
  view.imgBg = parts::Place("ImgBg", content, {}, root->transform().sizeDelta)->AddComponent<platform::Image>();
  // The title sits 18 units above the centre and the count 18 below it.
  view.textTitle = parts::Label("TxtTitle", content, {0, 18});
  view.textCount = parts::Label("TxtCount", content, {0, -18});
  return root;
}

}  // namespace UI
