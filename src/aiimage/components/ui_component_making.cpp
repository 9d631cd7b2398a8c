/*
 * Runs the option blocks of the making page: a component fills its units with table rows, tracks
 * which are chosen and, in expert mode, lets a chosen row carry a weight. Initialize comes first,
 * then SetData binds rows to units by index, then Load restores saved choices by row id. Taps
 * travel from a unit's widget through its callback to the component, which marks the choice and
 * opens the weight sheet. Weights are written straight into the rows, and a deselection in expert
 * mode credits them to the budget behind reactiveWeightPoint.
 */
#include "aiimage/components/ui_component_making.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"

namespace UI {

namespace {

// What remains of a value after these are removed has to equal a ColorInfo::colorName exactly.
constexpr std::string_view kColorPrefixes[] = {"눈동자색-", "머리색-", "옷색-"};

// Squared distance to (1,1,1,1), so only rounding noise passes: a single channel at 254/255
// already gives about 1.5e-5, far above the limit.
bool IsOpaqueWhite(const platform::Color& c) {
  const float d = (c.r - 1) * (c.r - 1) + (c.g - 1) * (c.g - 1) + (c.b - 1) * (c.b - 1) + (c.a - 1) * (c.a - 1);
  return d < 1e-10f;
}

void Show(platform::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

}  // namespace

// ---- units ----

void Abstract_UI_ContentsUnit_Making::SetData(AIimageData* data) {
  Data = data;
  // The row may arrive with a weight from earlier use; its tag then shows at once.
  SetActiveTag(Data && Data->weight > 0);
}

void Abstract_UI_ContentsUnit_Making::Load(const AIimageDataStructure& data) {
  // An entry with no weight changes nothing here, yet the overrides still select the option, so a
  // choice saved outside expert mode comes back.
  if (!Data || Data->id != data.table_id || data.weight <= 0) return;
  // A saved weight from outside is brought back inside the range a weight may take.
  Data->weight = std::clamp(data.weight, 0, kMaxWeight);
  SetActiveTag(true);
}

void Abstract_UI_ContentsUnit_Making::SetActiveTag(bool isActive) {
  if (objTag) objTag->SetActive(isActive);
  // The label is rewritten even while the tag is being hidden, so it reads "+0" after ClearWeight.
  if (txtTag) txtTag->text = Data ? "+" + std::to_string(Data->weight) : "+";
}

void Abstract_UI_ContentsUnit_Making::AddWeight(int addValue) {
  if (!Data) return;
  // A negative addValue lowers the weight. From 4, adding 3 stops at 5 and adding -6 stops at 0;
  // the budget is not adjusted here.
  Data->weight = std::clamp(Data->weight + addValue, 0, kMaxWeight);
  if (txtTag) txtTag->text = "+" + std::to_string(Data->weight);
}

void Abstract_UI_ContentsUnit_Making::ClearWeight() {
  if (Data) Data->weight = 0;
  SetActiveTag(false);
}

void UI_ContentsUnit_Radio::Awake() {
  if (toggle)
    toggle->onValueChanged().Subscribe(lifetime(), [this](bool on) {
      // The callback is looked up when the toggle changes, so the component may assign it after
      // Awake has run.
      if (onValueChanged) onValueChanged(on, this);
    });
}

void UI_ContentsUnit_Radio::Load(const AIimageDataStructure& data) {
  Abstract_UI_ContentsUnit_Making::Load(data);
  // The id is tested again because the base returns silently both for another row's entry and for
  // a zero weight, and only the first must leave the toggle alone.
  if (Data && Data->id == data.table_id && toggle) toggle->SetIsOn(true);
}

void UI_ContentsUnit_Radio::SetForceSelect(bool isSelected) {
  // Clearing comes before the toggle changes: if switching off reaches OnToggle, ReturnWeight
  // finds 0 and credits nothing to the budget.
  if (!isSelected) ClearWeight();
  if (toggle) toggle->SetIsOn(isSelected && Data);
}

void UI_ContentsUnit_Text_Radio::SetData(AIimageData* data) {
  UI_ContentsUnit_Radio::SetData(data);
  if (txtTitle && data) txtTitle->text = TxtMgr::Get(data->ui_string_key);
}

// Works on its own copy, so the row's value stays whole. Each prefix is removed wherever it
// occurs, with the search resuming at the place just erased: "머리색-Red" becomes "Red".
std::string UI_ContentsUnit_Color::ColorName(std::string value) {
  for (std::string_view prefix : kColorPrefixes)
    for (size_t at = value.find(prefix); at != std::string::npos; at = value.find(prefix, at))
      value.erase(at, prefix.size());
  return value;
}

void UI_ContentsUnit_Color::SetData(AIimageData* data) {
  UI_ContentsUnit_Radio::SetData(data);
  if (!data) return;
  const std::string name = ColorName(std::string(data->value));
  const AIimageSettings::ColorInfo* found = nullptr;
  if (colorInfos)
    for (const auto& info : *colorInfos)
      if (info.colorName == name) {
        found = &info;
        break;
      }
  // The row is already bound at this point, so an unknown colour can still be chosen; the swatch
  // merely keeps its previous colours.
  if (!found) {
    Debug::LogError("cannot find color data! - [" + std::string(data->value) + "]");
    return;
  }
  if (imgColor) imgColor->color = found->color;
  // A white selection mark would vanish on a white swatch, so that one case gets the grey mark.
  if (imgSelected)
    imgSelected->color = IsOpaqueWhite(found->color) ? COLOR_SELECTED_ON_WHITE : platform::Color::White();
}

void UI_ContentsUnit_Image_Radio::SetData(AIimageData* data) {
  UI_ContentsUnit_Radio::SetData(data);
  if (!data) return;
  // The list and iUI are handed over by InitUnits, so without a prior Initialize no picture can be
  // found. The first matching nameKey wins.
  if (spriteInfos)
    for (const auto& info : *spriteInfos)
      if (info.nameKey == data->value) {
        if (image && iUI) image->sprite = iUI->GetSprite(info.spriteName);
        return;
      }
  Debug::LogError("cannot find color data! - [" + std::string(data->value) + "]");
}

void UI_ContentsUnit_Selection::Awake() {
  if (btnMain)
    btnMain->onClick().Subscribe(lifetime(), [this] {
      if (onClick) onClick(this);
    });
  if (btnDeselect)
    btnDeselect->onClick().Subscribe(lifetime(), [this] {
      if (onClickDeselect) onClickDeselect(this);
    });
}

void UI_ContentsUnit_Selection::SetData(AIimageData* data) {
  Abstract_UI_ContentsUnit_Making::SetData(data);
  if (txtTitle && data) txtTitle->text = TxtMgr::Get(data->ui_string_key);
  // Binding a row always drops the selection, which is why Load has to follow SetData and not
  // precede it.
  SetSelected(false);
}

void UI_ContentsUnit_Selection::Load(const AIimageDataStructure& data) {
  Abstract_UI_ContentsUnit_Making::Load(data);
  if (Data && Data->id == data.table_id) SetSelected(true);
}

void UI_ContentsUnit_Selection::SetForceSelect(bool isSelected) {
  if (!isSelected) ClearWeight();
  SetSelected(isSelected && Data);
}

// Changes the flag and the look only. Weight, tag and budget are left to the callers.
void UI_ContentsUnit_Selection::SetSelected(bool selected) {
  IsSelected = selected;
  if (imgBg) imgBg->color = selected ? COLOR_SELECTED_BG : platform::Color::White();
  if (imgOutline) imgOutline->color = selected ? COLOR_INVISABLE : platform::Color{0, 0, 0, 1};
  Show(btnDeselect, selected);
  if (objEmpty) objEmpty->SetActive(selected);
}

// ---- components ----

void Abstract_UI_Component::Initialize(IGameUI* iGame, const AIimageSettings* looks, OpenWeightSheet sheet,
                                       platform::ReactiveProperty<int>* weightPoint,
                                       const DataTable<AI_IMAGE_EXCLUDE_DATA>* excluded, aiimage::MakingRandom* draws) {
  iUI = iGame;
  settings = looks;
  modal = std::move(sheet);
  reactiveWeightPoint = weightPoint;
  exclusions = excluded;
  random = draws;
}

// Switching on just sets the flag. Switching off zeroes the weights and hides the tags but keeps
// the choices, and credits nothing to the budget.
void Abstract_UI_Component::SetExpertMode(bool expert) {
  isExpertMode = expert;
  if (expert) return;
  for (Abstract_UI_ContentsUnit_Making* unit : Units()) {
    if (unit->Data) unit->Data->weight = 0;
    unit->SetActiveTag(false);
  }
}

void Abstract_UI_Component::ResetUnits() {
  // Expert mode goes off before the units are deselected, so toggle changes raised by the loop
  // below cannot return weights or open the sheet.
  SetExpertMode(false);
  for (Abstract_UI_ContentsUnit_Making* unit : Units()) unit->SetForceSelect(false);
}

bool Abstract_UI_Component::IsExcluded(const AIimageData& row) const {
  if (!exclusions) return false;
  // Style, gender and value must all match: an entry for i_gender 1 leaves the same value under
  // i_gender 2 free to be drawn. Null entries are skipped.
  return std::any_of(exclusions->begin(), exclusions->end(), [&](const auto& entry) {
    const std::shared_ptr<AI_IMAGE_EXCLUDE_DATA>& e = entry.second;
    return e && e->style == row.style && e->i_gender == row.i_gender && e->exclude_value == row.value;
  });
}

void Abstract_UI_Component::ReturnWeight(Abstract_UI_ContentsUnit_Making* unit) {
  if (!unit->Data || unit->Data->weight <= 0) return;
  // With 3 left in the budget and a weight of 4 coming back, the sum of 7 is cut to 5. The weight
  // is zeroed afterwards, so a second call adds nothing.
  if (reactiveWeightPoint)
    reactiveWeightPoint->SetValue(
        std::min(reactiveWeightPoint->Value() + unit->Data->weight, Abstract_UI_ContentsUnit_Making::kMaxWeight));
  unit->Data->weight = 0;
  unit->SetActiveTag(false);
}

// The heading comes from the first row's type, so the rows passed in are expected to share one
// type. An empty list keeps the old heading.
void Abstract_UI_Component::SetTitle(const std::vector<AIimageData*>& datas) {
  if (txtTitle && !datas.empty() && datas.front())
    txtTitle->text = TxtMgr::Get(std::string(datas.front()->type) + "_ui");
}

void UI_Component_Radio::Initialize(IGameUI* iGame, const AIimageSettings* looks, OpenWeightSheet sheet,
                                    platform::ReactiveProperty<int>* weightPoint,
                                    const DataTable<AI_IMAGE_EXCLUDE_DATA>* excluded, aiimage::MakingRandom* draws) {
  Abstract_UI_Component::Initialize(iGame, looks, std::move(sheet), weightPoint, excluded, draws);
  for (UI_ContentsUnit_Radio* unit : units) {
    if (unit->toggle) unit->toggle->SetGroup(toggleGroup);
    unit->onValueChanged = [this](bool on, UI_ContentsUnit_Radio* u) { OnToggle(on, u); };
  }
  ClearToggles();
  InitUnits();
}

void UI_Component_Color::InitUnits() {
  // Units of another kind are passed over. The pointer leads into the settings object itself, so
  // null looks leave the units without a list.
  for (UI_ContentsUnit_Radio* unit : units)
    if (auto* color = dynamic_cast<UI_ContentsUnit_Color*>(unit))
      color->colorInfos = settings ? &settings->colorInfos : nullptr;
}

void UI_Component_Image_Radio::InitUnits() {
  for (UI_ContentsUnit_Radio* unit : units)
    if (auto* picture = dynamic_cast<UI_ContentsUnit_Image_Radio*>(unit)) {
      picture->iUI = iUI;
      picture->spriteInfos = settings ? &settings->spriteInfos : nullptr;
    }
}

std::vector<Abstract_UI_ContentsUnit_Making*> UI_Component_Radio::Units() const { return {units.begin(), units.end()}; }

void UI_Component_Radio::ClearToggles() {
  if (!toggleGroup) return;
  // Must precede the switch-off, since OnToggle forbids an empty group after the first change.
  // curData is not touched here; SetRandom and ResetUnits clear it themselves.
  toggleGroup->allowSwitchOff = true;
  toggleGroup->SetAllTogglesOff(false);
}

void UI_Component_Radio::SetData(const std::vector<AIimageData*>& datas) {
  SetTitle(datas);
  activeUnitCount = 0;
  for (size_t i = 0; i < datas.size(); ++i) {
    if (i >= units.size()) {
      // With 7 rows and 5 units, the last two rows are each logged and dropped, and
      // activeUnitCount ends at 5.
      Debug::LogError("not enough unit count!!!!");
      continue;
    }
    units[i]->gameObject().SetActive(true);
    units[i]->SetData(datas[i]);
    ++activeUnitCount;
  }
  for (size_t i = datas.size(); i < units.size(); ++i) units[i]->gameObject().SetActive(false);
}

void UI_Component_Radio::Load(const std::vector<AIimageDataStructure>& datas) {
  // Entries whose id no unit holds are passed over silently, so the list may also contain choices
  // of other components.
  for (const AIimageDataStructure& entry : datas)
    for (UI_ContentsUnit_Radio* unit : units)
      if (unit->Data && unit->Data->id == entry.table_id) {
        unit->Load(entry);
        break;
      }
}

void UI_Component_Radio::OnToggle(bool isOn, UI_ContentsUnit_Radio* unit) {
  // Once an option is on, the component cannot be emptied by tapping it again.
  if (toggleGroup) toggleGroup->allowSwitchOff = false;
  if (isOn) {
    // The only place curData receives a row; a unit switching off leaves it as it is.
    curData = unit->Data;
    if (isExpertMode) {
      unit->SetActiveTag(true);
      if (modal) modal(unit);
    }
    return;
  }
  // When the choice moves to another option, the one switched off gives its points back for reuse.
  if (isExpertMode) ReturnWeight(unit);
}

void UI_Component_Radio::SetRandom() {
  ClearToggles();
  // The report follows what is shown: a draw that lands on an excluded option leaves nothing chosen.
  curData = nullptr;
  if (activeUnitCount <= 0 || !random) {
    Debug::LogErrorFormat("invalid index - activeUnitCount:{0}", activeUnitCount);
    return;
  }
  // Both ends are inclusive, so 4 active units draw from 0 to 3 and hidden units are never picked.
  const int a = random->Range(0, activeUnitCount - 1);
  if (a >= static_cast<int>(units.size())) {
    Debug::LogErrorFormat("invalid index - activeUnitCount:{0}", activeUnitCount);
    return;
  }
  if (units[a]->Data && !IsExcluded(*units[a]->Data)) units[a]->SetForceSelect(true);
}

void UI_Component_Radio::ResetUnits() {
  Abstract_UI_Component::ResetUnits();
  // The group may have kept one toggle on while switching off was forbidden, so it is emptied once
  // more with that ban lifted.
  ClearToggles();
  curData = nullptr;
}

void UI_Component_Text_Selection::Initialize(IGameUI* iGame, const AIimageSettings* looks, OpenWeightSheet sheet,
                                             platform::ReactiveProperty<int>* weightPoint,
                                             const DataTable<AI_IMAGE_EXCLUDE_DATA>* excluded,
                                             aiimage::MakingRandom* draws) {
  Abstract_UI_Component::Initialize(iGame, looks, std::move(sheet), weightPoint, excluded, draws);
  // Passing the current value back in looks idle, but it writes the limit into the description
  // text.
  SetMaxSelectionCount(maxSelectionCount);
  for (UI_ContentsUnit_Selection* unit : unitSelection) {
    unit->onClick = [this](UI_ContentsUnit_Selection* u) { OnClickUnit(u); };
    unit->onClickDeselect = [this](UI_ContentsUnit_Selection* u) { OnClickDeselect(u); };
  }
}

// Lowering the limit does not deselect anything; GetSelectedData cuts the surplus.
void UI_Component_Text_Selection::SetMaxSelectionCount(int count) {
  maxSelectionCount = count;
  if (txtDesc) txtDesc->text = TxtMgr::Get("Max_Selection_value", maxSelectionCount);
}

std::vector<Abstract_UI_ContentsUnit_Making*> UI_Component_Text_Selection::Units() const {
  return {unitSelection.begin(), unitSelection.end()};
}

void UI_Component_Text_Selection::SetData(const std::vector<AIimageData*>& datas) {
  SetTitle(datas);
  activeUnitCount = 0;
  for (size_t i = 0; i < datas.size(); ++i) {
    if (i >= unitSelection.size()) {
      Debug::LogError("not enough unit!");
      break;
    }
    unitSelection[i]->gameObject().SetActive(true);
    unitSelection[i]->SetData(datas[i]);
    ++activeUnitCount;
  }
  for (size_t i = static_cast<size_t>(activeUnitCount); i < unitSelection.size(); ++i)
    unitSelection[i]->gameObject().SetActive(false);
  if (rtfRoot) {
    // The empty case is split off because size() - 1 would wrap around. Five options give 0 extra
    // rows and a height of 95, six give 1 and 130, eleven give 2 and 165.
    const int rows = datas.empty() ? 0 : static_cast<int>(datas.size() - 1) / kUnitsPerRow;
    rtfRoot->sizeDelta = {rtfRoot->sizeDelta.x, BASE_HEIGHT + kRowHeight * static_cast<float>(rows)};
  }
}

void UI_Component_Text_Selection::Load(const std::vector<AIimageDataStructure>& datas) {
  for (const AIimageDataStructure& entry : datas)
    for (UI_ContentsUnit_Selection* unit : unitSelection)
      if (unit->Data && unit->Data->id == entry.table_id) {
        unit->Load(entry);
        break;
      }
}

void UI_Component_Text_Selection::OnClickUnit(UI_ContentsUnit_Selection* unit) {
  const auto selected = std::count_if(unitSelection.begin(), unitSelection.end(),
                                      [](const UI_ContentsUnit_Selection* u) { return u->IsSelected; });
  // With a limit of 3 and three chosen, a tap on a fourth is ignored, while in expert mode a tap
  // on one of the three goes on to reopen its weight sheet.
  if (selected < maxSelectionCount) {
    unit->SetSelected(true);
  } else if (!(isExpertMode && unit->IsSelected)) {
    return;
  }
  if (!isExpertMode) return;
  unit->SetActiveTag(true);
  if (modal) modal(unit);
}

void UI_Component_Text_Selection::OnClickDeselect(UI_ContentsUnit_Selection* unit) {
  // A unit that is not selected has nothing to give back, so the budget stays as it is.
  if (!unit->IsSelected) return;
  unit->SetSelected(false);
  if (isExpertMode) ReturnWeight(unit);
}

void UI_Component_Text_Selection::SetRandom() {
  // Runs before the check for draws, so the old choices and their weights go even when nothing new
  // can be picked.
  for (UI_ContentsUnit_Selection* unit : unitSelection) unit->SetForceSelect(false);
  if (!random) return;
  for (int i = 0; i < maxSelectionCount; ++i) {
    // Each slot is filled on a coin flip, and a repeated or excluded draw is not retried, so a
    // limit of 3 yields anywhere from 0 to 3 choices.
    if (random->Range(0, 1) == 0) continue;
    if (activeUnitCount <= 0) {
      Debug::LogErrorFormat("invalid index - activeUnitCount:{0}", activeUnitCount);
      continue;
    }
    const int a = random->Range(0, activeUnitCount - 1);
    if (a >= static_cast<int>(unitSelection.size())) {
      Debug::LogErrorFormat("invalid index - activeUnitCount:{0}", activeUnitCount);
      continue;
    }
    // Selecting directly bypasses OnClickUnit, so no weight sheet opens for random picks, even in
    // expert mode.
    if (unitSelection[a]->Data && !IsExcluded(*unitSelection[a]->Data)) unitSelection[a]->SetForceSelect(true);
  }
}

std::vector<AIimageData*> UI_Component_Text_Selection::GetSelectedData() const {
  // The result is as long as the limit, padded with null: one choice under a limit of 3 gives the
  // row and two nulls, so callers must check each element.
  std::vector<AIimageData*> out(static_cast<size_t>(std::max(maxSelectionCount, 0)), nullptr);
  size_t at = 0;
  for (const UI_ContentsUnit_Selection* unit : unitSelection)
    if (unit->IsSelected && at < out.size()) out[at++] = unit->Data;
  return out;
}

}  // namespace UI
