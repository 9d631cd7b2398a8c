#include "world/sheets/view/ui_contents_unit_character_text_view.h"

#include "app/views/template_parts.h"
#include "platform/scene/layout_rebuilder.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{720, 200};
}  // namespace

void UI_ContentsUnit_Character_Text_View::Set(const WorldCharacterComponent& component,
                                              const ManageWorldCategoryDetailStateParam& p,
                                              std::shared_ptr<ActionStream> actions) {
  UI_ContentsUnit_View::Set(component, p, std::move(actions));
  if (txtContents) txtContents->text = OrUnknown(data.contentList.empty() ? param.data.content : GetValue(0));
  // The unit takes its texts' sizes at once; the viewer lays its column out when all units are in (a layout of
  // every canvas per unit cost the square of the units).
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(transform());
}

void UI_ContentsUnit_Character_Text_View::Unset() {
  if (txtContents) txtContents->text.clear();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Text_View::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_Character_Text_View>();
  view->txtContents = parts::Label("TxtContents", root.get());
  return root;
}

}  // namespace UI
