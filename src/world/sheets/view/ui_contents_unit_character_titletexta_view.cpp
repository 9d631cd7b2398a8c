#include "world/sheets/view/ui_contents_unit_character_titletexta_view.h"

#include "app/views/template_parts.h"
#include "platform/scene/layout_rebuilder.h"

namespace UI {

void UI_ContentsUnit_Character_TitleTextA_View::Set(const WorldCharacterComponent& component,
                                                    const ManageWorldCategoryDetailStateParam& p,
                                                    std::shared_ptr<ActionStream> actions) {
  UI_ContentsUnit_View::Set(component, p, std::move(actions));
  if (!data.contentList.empty()) {
    if (txtContents) txtContents->text = ValueOrUnknown(0);
    if (txtTitle) txtTitle->text = ValueOrUnknown(1);
  } else if (txtTitle) {
    txtTitle->text = std::string(kUnknown);
  }
  // The unit takes its texts' sizes at once; the viewer lays its column out when all units are in (a layout of
  // every canvas per unit cost the square of the units).
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(transform());
}

void UI_ContentsUnit_Character_TitleTextA_View::Unset() {
  if (txtContents) txtContents->text.clear();
  if (txtTitle) txtTitle->text.clear();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_TitleTextA_View::BuildTemplate() {
  return BuildLabelledTemplate<UI_ContentsUnit_Character_TitleTextA_View>(true);
}

}  // namespace UI
