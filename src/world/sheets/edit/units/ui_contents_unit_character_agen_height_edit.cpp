/*
 * Edits two short texts that share one record, the age in pair 0 and the height in pair 1.
 * Creation wires each input to its own counter and pair; binding then shows the stored values, or
 * seeds both pairs when the record has none. Pairs are written by position, so the age pair has to
 * exist before the height is written.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_agen_height_edit.h"

#include "app/controls/zr_input_field.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "world/sheets/edit/units/edit_unit_frame.h"
#include "world/sheets/edit/units/text_edit_parts.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSize{1000, 300};
constexpr float kInputWidth = 400;
// A fixed component keeps its place and cannot be removed.
constexpr int32_t kFixity = 0;

}  // namespace

void UI_ContentsUnit_Character_AgenHeight_Edit::InitAfterCreation(IGameUI* ui) {
  UI_ContentsUnit_Edit::InitAfterCreation(ui);
  if (txtSub) txtSub->text = TxtMgr::Get("Component_Body_Text_01");
  if (txtAge) txtAge->text = TxtMgr::Get("Component_View_Basic_01");
  if (txtHeight) txtHeight->text = TxtMgr::Get("Component_View_Basic_02");
  age_.Init(inptAge, {txtAgeCount}, TxtMgr::Get("Placeholder_11"));
  height_.Init(inptHeight, {txtHeightCount}, TxtMgr::Get("Placeholder_11"));
  if (inptAge)
    inptAge->OnValueChanged().Subscribe(Wiring(), [this](const std::string& value) {
      age_.Count(value);
      AddValue(0, "age", value);
    });
  if (inptHeight)
    inptHeight->OnValueChanged().Subscribe(Wiring(), [this](const std::string& value) {
      height_.Count(value);
      // A record with no age pair yet gets both, so that the height stays in pair 1.
      if (data && data->contentList.empty()) AddValue(0, "age", std::string());
      // Over a record that holds only the age "17", typing "160" appends this pair and leaves the
      // age as it was.
      AddValue(1, "height", value);
    });
}

std::string UI_ContentsUnit_Character_AgenHeight_Edit::Title() const {
  return txtTitle ? txtTitle->text : std::string();
}

void UI_ContentsUnit_Character_AgenHeight_Edit::Set(std::shared_ptr<WorldCharacterComponent> record,
                                                    int32_t categoryKey, const std::string& title) {
  SetDefault(std::move(record), categoryKey, title);
  SetSubLine(txtSub, "Component_Body_Text_02", false);
  if (txtTitle) txtTitle->text = RecordTitle();
  // Root type 0 hides both controls, 1 and 2 show them. Both are set at each binding, because the
  // same view can be bound again to a record of another type.
  const bool movable = rootType != kFixity;
  if (goHandleHolder) goHandleHolder->SetActive(movable);
  if (btnDelete) btnDelete->gameObject().SetActive(movable);
  if (data->contentList.empty()) {
    AddValue(0, "age", std::string());
    AddValue(1, "height", std::string());
    // Makes the two empty pairs the state to compare with: without typing, HasDifference stays
    // false.
    SynchronizeData();
    age_.Clear();
    height_.Clear();
    return;
  }
  age_.Show(GetValue(0));
  // A record with the age alone has no pair 1 and reads as an empty height here.
  height_.Show(GetValue(1));
}

void UI_ContentsUnit_Character_AgenHeight_Edit::Unset() {
  UI_ContentsUnit_Edit::Unset();
  // Empties both inputs, so that no text of the released record stays in the view.
  age_.Clear();
  height_.Clear();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_AgenHeight_Edit::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  auto* unit = root->AddComponent<UI_ContentsUnit_Character_AgenHeight_Edit>();
  // The frame has to be built first: it supplies the title, the sub line and the handle holder,
  // and its move object is the parent of the labels and inputs below.
  EditUnitFrame f = EditUnitFrame::Build(*root, *unit, kSize);
  unit->txtTitle = f.txtTitle;
  unit->txtSub = f.txtSub;
  unit->goHandleHolder = f.handleHolder;
  unit->txtAge = parts::Label("TxtAge", f.move, {-400, -20});
  unit->inptAge = TextEditParts::Input("InptAge", f.move, {-220, -20}, kCharacterLimit, 1, kInputWidth);
  unit->txtAgeCount = TextEditParts::Counter("TxtAgeCount", f.move, {-80, -90});
  unit->txtHeight = parts::Label("TxtHeight", f.move, {60, -20});
  unit->inptHeight = TextEditParts::Input("InptHeight", f.move, {250, -20}, kCharacterLimit, 1, kInputWidth);
  unit->txtHeightCount = TextEditParts::Counter("TxtHeightCount", f.move, {400, -90});
  return root;
}

}  // namespace UI
