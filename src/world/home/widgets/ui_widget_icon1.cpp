/*
 * Shows an icon with a caption, both taken from the table row: image names the sprite and name is
 * the key of the caption's text. BuildIconParts is separate from BuildTemplate so that a derived
 * kind can put the same parts under its own root.
 */
#include "world/home/widgets/ui_widget_icon1.h"

#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/tables/data_rows.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {
constexpr platform::Vector2 kIconSize{52, 52};
constexpr float kIconY = 10;
constexpr float kLabelY = -30;
}  // namespace

void UI_Widget_Icon1::SetData(std::shared_ptr<const WorldWidgetData> row) {
  AbstractWidget::SetData(row);
  if (!row) return;
  // uiService has to be set before the row comes, as nothing here fetches the sprite later.
  if (imgIcon && uiService) imgIcon->sprite = uiService->GetSprite(std::string(row->image));
  if (textLabel) {
    textLabel->text = TxtMgr::Get(std::string(row->name));
    // A colour applies only when its text in the row has a value.
    if (ETCExtension::HasVaue(row->text_color_1)) textLabel->color = row->color_text_1;
  }
}

void UI_Widget_Icon1::SetEditMode(bool isEditMode, bool isResetPosition) {
  AbstractWidget::SetEditMode(isEditMode, isResetPosition);
  // In edit mode only the drag handles react.
  if (imgIcon) imgIcon->raycastTarget = !isEditMode;
}

// view must be the component on root: its pointers are filled with parts placed under that root
// and do not own them.
void UI_Widget_Icon1::BuildIconParts(platform::GameObject& root, UI_Widget_Icon1& view) {
  platform::GameObject* content = Content(root);
  view.imgIcon = parts::Place("ImgIcon", content, {0, kIconY}, kIconSize)->AddComponent<platform::Image>();
  view.textLabel = parts::Label("TxtLabel", content, {0, kLabelY});
}

std::unique_ptr<platform::GameObject> UI_Widget_Icon1::BuildTemplate() {
  auto root = BuildBase<UI_Widget_Icon1>(kTypeName, kSize);
  BuildIconParts(*root, *root->GetComponent<UI_Widget_Icon1>());
  return root;
}

}  // namespace UI
