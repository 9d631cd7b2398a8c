/*
 * Edits a labelled number from 0 to 100: the label is kept in pair 0 and the number, as text, in
 * pair 1. Set loads both pairs into the input and the slider, or writes defaults into an empty
 * record. After that, typing updates pair 0 and dragging updates pair 1 through OnSliderMoved.
 * Both paths write to the record at once, and the fixed pair positions are what let Set read it
 * back.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_slider_edit.h"

#include <algorithm>
#include <cmath>

#include "app/controls/zr_input_field.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "world/sheets/edit/units/component_number.h"
#include "world/sheets/edit/units/edit_unit_frame.h"
#include "world/sheets/edit/units/slider_drag_area.h"
#include "world/sheets/edit/units/text_edit_parts.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSize{1000, 320};
constexpr platform::Vector2 kSliderPos{-60, -90};
constexpr platform::Vector2 kSliderSize{760, 60};
// Slider positions run from 0 to 1 and stored values from 0 to 100; this converts between them.
constexpr float kScale = 100;

}  // namespace

void UI_ContentsUnit_Character_Slider_Edit::InitAfterCreation(IGameUI* ui) {
  UI_ContentsUnit_Edit::InitAfterCreation(ui);
  if (txtSub) txtSub->text = TxtMgr::Get("Component_Slider_Text_01");
  title_.Init(inptTitle, {txtCount, txtCount2}, TxtMgr::Get("Txt_Component_Placeholder_Title"));
  if (inptTitle)
    inptTitle->OnValueChanged().Subscribe(Wiring(), [this](const std::string& value) {
      title_.Count(value);
      AddValue(0, "title", value);
    });
  if (sldrStat)
    if (auto* area = sldrStat->gameObject().GetComponent<SliderDragArea>())
      area->onMoved().Subscribe(Wiring(), [this](float position) { OnSliderMoved(position); });
}

std::string UI_ContentsUnit_Character_Slider_Edit::Title() const { return txtTitle ? txtTitle->text : std::string(); }

// Needs a record, because the contents are read without a null check.
void UI_ContentsUnit_Character_Slider_Edit::Set(std::shared_ptr<WorldCharacterComponent> record, int32_t categoryKey,
                                                const std::string& title) {
  SetDefault(std::move(record), categoryKey, title);
  SetSubLine(txtSub, "Component_Slider_Text_02", true);
  if (txtTitle) txtTitle->text = RecordTitle();
  if (data->contentList.empty()) {
    // The label goes in first so that the value lands in pair 1.
    AddValue(0, "title", std::string());
    AddValue(1, "value", "50");
    if (sldrStat) sldrStat->SetValue(kMiddle);
    if (txtStat) txtStat->text = GetValue(1);
    // Called once both defaults are in place, so they form the baseline and a fresh record does
    // not count as edited.
    SynchronizeData();
    title_.Clear();
    return;
  }
  title_.Show(GetValue(0));
  // A value that does not read as a number leaves the slider where it is, and the stored text stays.
  const std::string stored = GetValue(1);
  if (std::optional<double> v = ComponentNumber::Read(stored)) {
    // A stored "37" puts the slider at 0.37, while the text shown is the stored string itself.
    // Binding does not rewrite it.
    if (sldrStat) sldrStat->SetValue(static_cast<float>(*v / kScale));
    if (txtStat) txtStat->text = stored;
  }
}

void UI_ContentsUnit_Character_Slider_Edit::Unset() {
  UI_ContentsUnit_Edit::Unset();
  title_.Clear();
  if (sldrStat) sldrStat->SetValue(kMiddle);
}

void UI_ContentsUnit_Character_Slider_Edit::OnSliderMoved(float position) {
  if (sldrStat) sldrStat->SetValue(position);
  // Reads the position back from the slider so that the number matches what is displayed; without
  // a slider the raw position is limited to 0 to 1 here.
  const float at = sldrStat ? sldrStat->value() : std::clamp(position, 0.f, 1.f);
  // Rounds down, so 0.379 gives 37, and 100 is reached only at the far end.
  const int value = std::clamp(static_cast<int>(std::floor(at * kScale)), 0, static_cast<int>(kScale));
  const std::string text = std::to_string(value);
  if (txtStat) txtStat->text = text;
  // A record without its label pair gets one first, so that the value stays in pair 1.
  if (data && data->contentList.empty()) AddValue(0, "title", std::string());
  AddValue(1, "value", text);
}

// The returned root owns the widgets, and the unit keeps plain pointers to them.
std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Slider_Edit::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  auto* unit = root->AddComponent<UI_ContentsUnit_Character_Slider_Edit>();
  EditUnitFrame f = EditUnitFrame::Build(*root, *unit, kSize);
  unit->txtTitle = f.txtTitle;
  unit->txtSub = f.txtSub;
  unit->inptTitle = TextEditParts::Input("InptTitle", f.move, {0, 10}, kTitleLimit, 1);
  unit->txtCount = TextEditParts::Counter("TxtCount", f.move, {350, -40});
  unit->txtCount2 = TextEditParts::Counter("TxtCount2", f.move, {420, -40});
  platform::GameObject* bar = parts::Place("SldrStat", f.move, kSliderPos, kSliderSize);
  bar->AddComponent<platform::Image>();
  unit->sldrStat = bar->AddComponent<platform::Slider>();
  unit->sldrStat->SetValue(kMiddle);
  // Has to sit on the same object as the slider, because InitAfterCreation looks for it there.
  bar->AddComponent<SliderDragArea>();
  unit->txtStat = parts::Label("TxtStat", f.move, {420, -90});
  return root;
}

}  // namespace UI
