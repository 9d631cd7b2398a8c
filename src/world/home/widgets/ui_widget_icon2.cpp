/*
 * Extends the icon with a like group, shown for rows whose action type is Like. SetData switches
 * the group and sets its colours, while SetLike brings the state and count separately and can be
 * called again at each change. The icon and caption come from the base's BuildIconParts, and the
 * like parts are added after them.
 */
#include "world/home/widgets/ui_widget_icon2.h"

#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/tables/data_rows.h"
#include "content/tables/e_widget_action_type.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"

namespace UI {

namespace {
constexpr platform::Vector2 kLikeIconSize{16, 16};
constexpr float kCountY = -12;
}  // namespace

void UI_Widget_Icon2::Awake() {
  UI_Widget_Icon1::Awake();
  if (textCount) textCount->gameObject().SetActive(false);
}

void UI_Widget_Icon2::SetData(std::shared_ptr<const WorldWidgetData> row) {
  UI_Widget_Icon1::SetData(row);
  if (!row) return;
  const bool isLike = row->action_type == static_cast<int32_t>(eWidgetActionType::Like);
  // Set for each row, so a widget given a row of another action type drops the like group again.
  if (objLike) objLike->SetActive(isLike);
  if (isLike) {
    if (textLikeCount && ETCExtension::HasVaue(row->text_color_2)) textLikeCount->color = row->color_text_2;
    if (ETCExtension::HasVaue(row->image_color_2)) {
      // Both images take the same colour, so the tint holds when SetLike swaps them.
      if (imgLikeOn) imgLikeOn->color = row->color_image_2;
      if (imgLikeOff) imgLikeOff->color = row->color_image_2;
    }
  }
  if (textLabel && ETCExtension::HasVaue(row->text_color_1)) textLabel->color = row->color_text_1;
}

// The on and off images lie at the same place, so one is switched off as the other comes on.
void UI_Widget_Icon2::SetLike(bool isLike, int count) {
  if (imgLikeOn) imgLikeOn->gameObject().SetActive(isLike);
  if (imgLikeOff) imgLikeOff->gameObject().SetActive(!isLike);
  if (textLikeCount) textLikeCount->text = platform::text::Format("{0:N0}", count);
}

void UI_Widget_Icon2::SetSeeMoreCount(int) {}

std::unique_ptr<platform::GameObject> UI_Widget_Icon2::BuildTemplate() {
  auto root = BuildBase<UI_Widget_Icon2>(kTypeName, kSize);
  auto& view = *root->GetComponent<UI_Widget_Icon2>();
  BuildIconParts(*root, view);
  platform::GameObject* content = Content(*root);
  view.objLike = parts::Place("ObjLike", content, {0, kCountY}, {60, 18});
  view.imgLikeOn = parts::Place("ImgLikeOn", view.objLike, {-20, 0}, kLikeIconSize)->AddComponent<platform::Image>();
  view.imgLikeOff = parts::Place("ImgLikeOff", view.objLike, {-20, 0}, kLikeIconSize)->AddComponent<platform::Image>();
  // The like images take no touches themselves; the icon image is the part that SetEditMode turns
  // on and off.
  view.imgLikeOn->raycastTarget = view.imgLikeOff->raycastTarget = false;
  view.textLikeCount = parts::Label("TxtLikeCount", view.objLike, {10, 0});
  view.textCount = parts::Label("TxtCount", content, {0, kCountY});
  return root;
}

}  // namespace UI
