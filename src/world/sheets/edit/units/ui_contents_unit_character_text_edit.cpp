/*
 * Edits one free text of a record in a box that grows with its lines. The base class binds the
 * text to the record, using the key and text names given in the constructor, and this class adds
 * the sizing. BuildTemplate makes the parts, InitAfterCreation ties the input, its box and the
 * unit together, and Update then applies the sizing again and again.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_text_edit.h"

#include "app/controls/zr_input_field.h"
#include "app/views/template_parts.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input/native_input_field.h"
#include "platform/scene/rect_transform.h"
#include "world/sheets/edit/units/edit_unit_frame.h"
#include "world/sheets/edit/units/text_edit_parts.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSize{1000, 360};
constexpr platform::Vector2 kBoxPos{0, -40};
constexpr platform::Vector2 kBoxSize{920, 180};
constexpr float kMaxInputHeight = 2000;

}  // namespace

UI_ContentsUnit_Character_Text_Edit::UI_ContentsUnit_Character_Text_Edit()
    : SingleTextEditUnit(
          {"content", "Component_TextField_Text_01", "Component_TextField_Text_02", true, "Placeholder_10"}) {}

// The base class is set up first. The box is initialised only while its default size is still
// zero, so a second call cannot take a grown size as the default.
void UI_ContentsUnit_Character_Text_Edit::InitAfterCreation(IGameUI* ui) {
  SingleTextEditUnit::InitAfterCreation(ui);
  if (box_.defaultSize == platform::Vector2{} && inptContents)
    box_.Init(&inptContents->transform(), {rtInptRoot}, editElmnt.rtMove, &transform());
}

void UI_ContentsUnit_Character_Text_Edit::UpdateSize() { box_.Update(); }

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Text_Edit::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  auto* unit = root->AddComponent<UI_ContentsUnit_Character_Text_Edit>();
  EditUnitFrame f = EditUnitFrame::Build(*root, *unit, kSize);
  unit->txtTitle = f.txtTitle;
  unit->txtSub = f.txtSub;
  platform::GameObject* box = parts::Place("RtInptRoot", f.move, kBoxPos, kBoxSize);
  unit->rtInptRoot = &box->transform();
  unit->inptContents = TextEditParts::Input("InptContents", box, {0, 0}, kCharacterLimit, 0);
  // Lets the input itself grow up to this height; the surrounding boxes take their growth from it.
  if (unit->inptContents->nativeInput) unit->inptContents->nativeInput->SetVerticalResizeMode(kMaxInputHeight);
  unit->txtCount1 = TextEditParts::Counter("TxtCount1", f.move, {350, -150});
  unit->txtCount2 = TextEditParts::Counter("TxtCount2", f.move, {420, -150});
  return root;
}

}  // namespace UI
