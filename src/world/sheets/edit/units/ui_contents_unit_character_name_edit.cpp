/*
 * Sets up the name field by handing its keys to SingleTextEditUnit, which does the editing, and by
 * building the widgets that the base reaches through Input and Counters.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_name_edit.h"

#include "platform/scene/game_object.h"
#include "world/sheets/edit/units/edit_unit_frame.h"
#include "world/sheets/edit/units/text_edit_parts.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSize{1000, 260};

}  // namespace

UI_ContentsUnit_Character_Name_Edit::UI_ContentsUnit_Character_Name_Edit()
    : SingleTextEditUnit({"name", "Component_Name_Text_01", "Component_Name_Text_02", false, "Placeholder_10"}) {}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Name_Edit::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  auto* unit = root->AddComponent<UI_ContentsUnit_Character_Name_Edit>();
  EditUnitFrame f = EditUnitFrame::Build(*root, *unit, kSize);
  unit->txtTitle = f.txtTitle;
  unit->txtSub = f.txtSub;
  // Marks the unit as required, which goes with IsValid refusing an empty name.
  unit->isNecessary = true;
  // The input gets the same limit of 20 that the counter shows, as in "0/20".
  unit->inpt = TextEditParts::Input("Inpt", f.move, {0, -30}, kCharacterLimit, 1);
  unit->txtCount = TextEditParts::Counter("TxtCount", f.move, {400, -100});
  return root;
}

}  // namespace UI
