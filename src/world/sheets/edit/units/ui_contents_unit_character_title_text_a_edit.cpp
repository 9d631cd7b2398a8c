/*
 * Edits a labelled text held as two pairs of one record: the text in pair 0 and its label in pair
 * 1. Set fills both inputs from the record, and each change typed later updates that input's
 * counters and is written straight back to its pair. The order of the pairs matters, since they
 * are read and written by index. Setup and parts are shared with the second layout, which passes
 * its own keys and boxes.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_title_text_a_edit.h"

#include "app/controls/zr_input_field.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input/native_input_field.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/widgets.h"
#include "world/sheets/edit/units/edit_unit_frame.h"
#include "world/sheets/edit/units/text_edit_parts.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSize{1000, 420};
constexpr platform::Vector2 kBoxSize{920, 180};
constexpr float kMaxInputHeight = 2000;

}  // namespace

// Hands this layout's text keys to the protected constructor, which the derived layout calls with
// its own.
UI_ContentsUnit_Character_TitleTextA_Edit::UI_ContentsUnit_Character_TitleTextA_Edit()
    : UI_ContentsUnit_Character_TitleTextA_Edit(
          {"Component_TextField_A_Text_01", "Component_TextField_A_Text_02", "Txt_Component_Placeholder"}) {}

// Boxes() is virtual and is called here rather than in the constructor, where a derived class's
// override would not yet be reached.
void UI_ContentsUnit_Character_TitleTextA_Edit::InitAfterCreation(IGameUI* ui) {
  UI_ContentsUnit_Edit::InitAfterCreation(ui);
  if (txtSub) txtSub->text = TxtMgr::Get(keys_.sub1);
  contents_.Init(inptContents, {txtCount1, txtCount2}, TxtMgr::Get("Placeholder_10"));
  title_.Init(inptTitle, {txtTitleCount1, txtTitleCount2}, TxtMgr::Get(keys_.titlePlaceholder));
  if (inptContents) {
    inptContents->OnValueChanged().Subscribe(Wiring(), [this](const std::string& value) {
      contents_.Count(value);
      AddValue(0, "content", value);
    });
    // A default size of zero means the box has not been set up; without this check a repeated call
    // could measure a box that has already grown.
    if (box_.defaultSize == platform::Vector2{})
      box_.Init(&inptContents->transform(), Boxes(), editElmnt.rtMove, &transform());
  }
  if (inptTitle)
    inptTitle->OnValueChanged().Subscribe(Wiring(), [this](const std::string& value) {
      // With no pairs stored, typing "A" as the label first creates an empty content pair and then
      // writes "A" to pair 1.
      title_.Count(value);
      // A record without a text pair gets one first, so that the label stays in pair 1.
      if (data && data->contentList.empty()) AddValue(0, "content", std::string());
      AddValue(1, "title", value);
    });
}

std::string UI_ContentsUnit_Character_TitleTextA_Edit::Title() const {
  return txtTitle ? txtTitle->text : std::string();
}

// The record is moved into SetDefault, so the code after it must read data and not the parameter.
void UI_ContentsUnit_Character_TitleTextA_Edit::Set(std::shared_ptr<WorldCharacterComponent> record,
                                                    int32_t categoryKey, const std::string& title) {
  SetDefault(std::move(record), categoryKey, title);
  SetSubLine(txtSub, keys_.sub2, true);
  if (txtTitle) txtTitle->text = RecordTitle();
  // An empty record gets both pairs at once, and SynchronizeData then takes them as the starting
  // state, so that merely opening it does not count as an edit. The inputs are cleared because
  // they may still show the previous record.
  if (data->contentList.empty()) {
    AddValue(0, "content", std::string());
    AddValue(1, "title", std::string());
    SynchronizeData();
    contents_.Clear();
    title_.Clear();
    return;
  }
  contents_.Show(GetValue(0));
  // A record with only a text pair shows an empty label here; its title pair is added once a label
  // is typed.
  title_.Show(GetValue(1));
}

// Clears both inputs so that a reused unit does not show the old text.
void UI_ContentsUnit_Character_TitleTextA_Edit::Unset() {
  UI_ContentsUnit_Edit::Unset();
  contents_.Clear();
  title_.Clear();
}

void UI_ContentsUnit_Character_TitleTextA_Edit::UpdateSize() { box_.Update(); }

// Takes the unit as a reference to the base type, so a derived template can add its own component
// first and still get the same parts. The text input sits inside RtInptRoot, while the label and
// the counters hang directly on the frame.
void UI_ContentsUnit_Character_TitleTextA_Edit::BuildParts(platform::GameObject& root,
                                                           UI_ContentsUnit_Character_TitleTextA_Edit& unit,
                                                           platform::Vector2 size) {
  EditUnitFrame f = EditUnitFrame::Build(root, unit, size);
  unit.txtTitle = f.txtTitle;
  unit.txtSub = f.txtSub;
  unit.inptTitle = TextEditParts::Input("InptTitle", f.move, {0, 40}, kTitleLimit, 1);
  unit.txtTitleCount1 = TextEditParts::Counter("TxtTitleCount1", f.move, {350, -10});
  unit.txtTitleCount2 = TextEditParts::Counter("TxtTitleCount2", f.move, {420, -10});
  platform::GameObject* box = parts::Place("RtInptRoot", f.move, {0, -110}, kBoxSize);
  unit.rtInptRoot = &box->transform();
  unit.inptContents = TextEditParts::Input("InptContents", box, {0, 0}, kContentLimit, 0);
  if (unit.inptContents->nativeInput) unit.inptContents->nativeInput->SetVerticalResizeMode(kMaxInputHeight);
  unit.txtCount1 = TextEditParts::Counter("TxtCount1", f.move, {350, -190});
  unit.txtCount2 = TextEditParts::Counter("TxtCount2", f.move, {420, -190});
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_TitleTextA_Edit::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  BuildParts(*root, *root->AddComponent<UI_ContentsUnit_Character_TitleTextA_Edit>(), kSize);
  return root;
}

}  // namespace UI
