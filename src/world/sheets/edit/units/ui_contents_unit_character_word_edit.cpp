/*
 * Edits the short introduction of a record, with one input and one counter. Binding and counting
 * come from the base class; this class replaces the title line after each Set and builds the
 * parts.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_word_edit.h"

#include "content/texts/txt_mgr.h"
#include "platform/scene/widgets.h"
#include "world/sheets/edit/units/edit_unit_frame.h"
#include "world/sheets/edit/units/text_edit_parts.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSize{1000, 260};

}  // namespace

UI_ContentsUnit_Character_Word_Edit::UI_ContentsUnit_Character_Word_Edit()
    : SingleTextEditUnit({"intro", "Component_Word_Text_01", "Component_Word_Text_02", false, "Placeholder_10"}) {}

// The base call has to come first: it stores the record that data refers to, and a title written
// before it could be overwritten. The record's title serves as a text key whose placeholder takes
// the category's name.
void UI_ContentsUnit_Character_Word_Edit::Set(std::shared_ptr<WorldCharacterComponent> record, int32_t categoryKey,
                                              const std::string& title) {
  SingleTextEditUnit::Set(std::move(record), categoryKey, title);
  // Unlike the other kinds, the title names the category on every sheet, custom and character ones included.
  if (txtTitle) txtTitle->text = TxtMgr::Get(data->title, {CategoryText(category)});
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Word_Edit::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  auto* unit = root->AddComponent<UI_ContentsUnit_Character_Word_Edit>();
  EditUnitFrame f = EditUnitFrame::Build(*root, *unit, kSize);
  unit->txtTitle = f.txtTitle;
  unit->txtSub = f.txtSub;
  // Marks the unit as one that has to be filled in; IsValid() accepts it once the text is not
  // empty.
  unit->isNecessary = true;
  unit->inpt = TextEditParts::Input("Inpt", f.move, {0, -30}, kCharacterLimit, 1);
  unit->txtCount = TextEditParts::Counter("TxtCount", f.move, {400, -100});
  return root;
}

}  // namespace UI
