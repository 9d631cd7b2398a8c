/*
 * Builds the second layout of the labelled text from the parts of the first, adding a backing box
 * and other text keys. Binding, counting and sizing are inherited.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_title_text_b_edit.h"

#include <string>

#include "app/views/template_parts.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSize{1000, 440};
constexpr platform::Vector2 kBackBoxSize{940, 180};

}  // namespace

UI_ContentsUnit_Character_TitleTextB_Edit::UI_ContentsUnit_Character_TitleTextB_Edit()
    : UI_ContentsUnit_Character_TitleTextA_Edit(
          {"Component_TextField_B_Text_01", "Component_TextField_B_Text_02", "Txt_Component_Placeholder_Title"}) {}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_TitleTextB_Edit::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  auto* unit = root->AddComponent<UI_ContentsUnit_Character_TitleTextB_Edit>();
  BuildParts(*root, *unit, kSize);
  // The second layout frames the text box in a backing box of the same height.
  unit->rtInptRoot01 = unit->rtInptRoot;
  // Shares the position and height of RtInptRoot but is 20 wider, so it stands out by 10 on either
  // side.
  platform::GameObject* back =
      parts::Place("RtInptRoot02", &unit->editElmnt.rtMove->gameObject(), {0, -110}, kBackBoxSize);
  // It is created last, so it has to be moved to the front of the sibling order to lie behind the
  // text box and not cover it.
  back->SetAsFirstSibling();
  unit->rtInptRoot02 = &back->transform();
  return root;
}

}  // namespace UI
