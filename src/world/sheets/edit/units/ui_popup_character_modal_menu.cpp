/*
 * Edits one name and whole-number value of a shared component record in a sheet that slides in
 * over a dimmed background. Show loads the pair, and from then on taps and held buttons change
 * only the popup's own value and label. OnConfirm writes name and value back and reports the
 * value; OnCancel leaves the record alone; both finish in Hide, which slides the sheet out and
 * destroys the popup. While a button is held, Update waits out a delay and then starts a counting
 * routine toward the bound stored in `end`.
 */
#include "world/sheets/edit/units/ui_popup_character_modal_menu.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/tables/table_color.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"
#include "world/sheets/edit/units/component_number.h"
#include "world/sheets/edit/units/press_events.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSheetSize{1080, 900};
constexpr float kSheetRestY = -510;
// One sheet height below the rest position: -510 - 900 = -1410. Changing the height or the rest
// position means changing this too.
constexpr float kSheetHiddenY = -1410;
constexpr platform::Vector2 kButtonSize{120, 120};

double Now() { return platform::Runtime::Instance().time().time; }

}  // namespace

void UI_Popup_Character_Modal_Menu::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // A colour text that cannot be parsed leaves the preset colour in place.
  if (auto parsed = ParseTableColor(colorOff)) statValueColorOff = *parsed;
  if (txtTitle) txtTitle->text = TxtMgr::Get("Component_modal_01");
  if (txtStatName) txtStatName->text = TxtMgr::Get("Component_modal_02");
  if (txtStatTitle) txtStatTitle->text = TxtMgr::Get("Component_modal_03");
  for (platform::Text* label : txtAdd)
    if (label) label->text = TxtMgr::Get("Component_modal_04");
  if (txtCancel) txtCancel->text = TxtMgr::Get("Component_modal_05");
  if (txtDesc) txtDesc->text = TxtMgr::Get("Txt_Component_Desc");
  // The label's initial text is the pattern, and ShowCount overwrites that label. It is therefore
  // saved first, and only once, so a filled-in count is never taken for the pattern.
  if (txtCount && countFormat.empty()) countFormat = txtCount->text;
  if (inpStatName) {
    inpStatName->SetPlaceHolderText(TxtMgr::Get("Placeholder_10"));
    inpStatName->OnValueChanged().Subscribe(lifetime(), [this](const std::string& name) {
      OnOff(!name.empty());
      ShowCount(name);
    });
  }
  if (btnPlus) btnPlus->onClick().Subscribe(lifetime(), [this] { OnPlus(); });
  if (btnMinus) btnMinus->onClick().Subscribe(lifetime(), [this] { OnMinus(); });
  // Each button gets its own press action but the same release. The method pointer is copied by an
  // initialiser in the capture because C++17 does not let a lambda capture a structured binding by
  // name.
  for (auto [button, press] : {std::pair{btnPlus, &UI_Popup_Character_Modal_Menu::PressPlus},
                               std::pair{btnMinus, &UI_Popup_Character_Modal_Menu::PressMinus}}) {
    if (!button) continue;
    // Without this component the button still steps by single taps; only holding has no effect.
    if (auto* events = button->gameObject().GetComponent<PressEvents>()) {
      events->onDown().Subscribe(lifetime(), [this, press = press] { (this->*press)(); });
      events->onUp().Subscribe(lifetime(), [this] { Release(); });
    }
  }
  if (btnAdd) btnAdd->onClick().Subscribe(lifetime(), [this] { OnConfirm(); });
  if (btnCancel) btnCancel->onClick().Subscribe(lifetime(), [this] { OnCancel(); });
  if (btnBg) btnBg->onClick().Subscribe(lifetime(), [this] { OnCancel(); });
}

void UI_Popup_Character_Modal_Menu::Show(std::shared_ptr<WorldCharacterComponent> record, size_t index,
                                         std::function<void(int)> onCompleteLevel) {
  record_ = std::move(record);
  index_ = index;
  onComplete = std::move(onCompleteLevel);
  // A popup still sliding out from the last tap is taken over, not destroyed under the new one.
  hidingRoutine_.Stop();
  hiding_ = false;
  // With no record, or an index past its end, the popup opens with an empty name and the value 0.
  const WorldCharacterComponentContent* pair = Pair();
  const std::string key = pair ? pair->key : std::string();
  const std::string value = pair ? pair->value : std::string();
  if (inpStatName) inpStatName->SetText(key, false);
  OnOff(!key.empty());
  ShowCount(key);
  if (txtStatValue) txtStatValue->text = value;
  // Text that does not read as a whole number counts as 0, while the label keeps showing the
  // stored text until the value is changed.
  statValue = ComponentNumber::ReadWhole(value).value_or(0);
  SetValueColor(statValue != 0);
  Base::Show();
  showing_ = StartRoutine(JobShow());
}

platform::Routine UI_Popup_Character_Modal_Menu::JobShow() {
  // Set before playing, so the slide runs for this popup's own duration.
  if (twnPosition) twnPosition->duration = duration;
  if (twnAlpha) {
    twnAlpha->ResetToBeginning();
    twnAlpha->PlayForward();
  }
  if (twnPosition) {
    twnPosition->ResetToBeginning();
    twnPosition->PlayForward();
    platform::TweenPosition* slide = twnPosition;
    // Named: GCC 12 destroys a temporary awaited in place twice.
    platform::Until slid{[slide] { return !slide->enabled(); }};
    co_await slid;
  }
}

void UI_Popup_Character_Modal_Menu::Hide() {
  // Further taps on cancel or the background during the slide-out change nothing.
  if (hiding_) return;
  hiding_ = true;
  Stop();
  // Clearing the target keeps Update from starting a new count while the sheet slides out with a
  // button still held.
  end = -1;
  showing_.Stop();
  hidingRoutine_ = StartRoutine(JobHide());
}

platform::Routine UI_Popup_Character_Modal_Menu::JobHide() {
  if (twnAlpha) twnAlpha->PlayReverse();
  if (twnPosition) {
    twnPosition->PlayReverse();
    platform::TweenPosition* slide = twnPosition;
    // Named: GCC 12 destroys a temporary awaited in place twice.
    platform::Until slid{[slide] { return !slide->enabled(); }};
    co_await slid;
  }
  Base::Hide();
  // The popup is made for one tap; the next tap makes a new one.
  if (iGameUI) iGameUI->DestroyUI(this);
}

void UI_Popup_Character_Modal_Menu::OnOff(bool isOn) {
  if (goOn) goOn->SetActive(isOn);
  if (goOff) goOff->SetActive(!isOn);
}

void UI_Popup_Character_Modal_Menu::OnPlus() {
  statValue = statValue + 1 <= statValueMax ? statValue + 1 : statValueMax;
  ShowValue();
  SetValueColor(true);
}

void UI_Popup_Character_Modal_Menu::OnMinus() {
  // Testing the next value also pulls a value already below the minimum up to it; the label is
  // rewritten only in that case.
  if (statValue - 1 < statValueMin) {
    const bool changed = statValue != statValueMin;
    statValue = statValueMin;
    SetValueColor(false);
    if (changed) ShowValue();
    return;
  }
  statValue -= 1;
  SetValueColor(true);
  ShowValue();
}

// Only sets the target and restarts the delay. Update starts the count later, so a short tap
// leaves just the single step of the click.
void UI_Popup_Character_Modal_Menu::PressPlus() {
  end = statValueMax;
  runTime = 0;
}

void UI_Popup_Character_Modal_Menu::PressMinus() {
  end = statValueMin;
  runTime = 0;
}

void UI_Popup_Character_Modal_Menu::Release() {
  end = -1;
  Stop();
}

void UI_Popup_Character_Modal_Menu::Update() {
  // -1 means no button is held, so neither bound may be -1. During a count the delay does not
  // build up.
  if (end == -1 || running_.IsRunning()) return;
  runTime += static_cast<float>(platform::Runtime::Instance().time().deltaTime);
  if (runTime > kHoldDelay) {
    runTime = 0;
    Run(end);
  }
}

void UI_Popup_Character_Modal_Menu::Run(int to) {
  Stop();
  running_ = StartRoutine(JobRun(to));
}

void UI_Popup_Character_Modal_Menu::Stop() { running_.Stop(); }

platform::Routine UI_Popup_Character_Modal_Menu::JobRun(int to) {
  const int from = statValue;
  // Already at the bound, so the routine ends at once, and Update tries again after another delay
  // while the button stays down.
  if (std::abs(from - to) < 1) co_return;
  const double start = Now();
  // The run holds the bound once it gets there, until the button is released or the popup goes.
  while (true) {
    // The whole distance takes `time` seconds however long it is. From 20 to 100, half the time
    // gives 20 + 0.5 * 80 = 60; fractions are cut off, so 46.4 shows as 46. A `time` of zero or
    // less goes straight to the bound and avoids the division.
    const double t = time > 0 ? std::clamp((Now() - start) / time, 0.0, 1.0) : 1.0;
    statValue = static_cast<int>(from + t * (to - from));
    ShowValue();
    SetValueColor(statValue != 0);
    co_await platform::NextFrame();
  }
}

void UI_Popup_Character_Modal_Menu::OnConfirm() {
  // A second tap during the slide-out would otherwise write and report again.
  if (hiding_) return;
  if (WorldCharacterComponentContent* pair = Pair()) {
    pair->key = inpStatName ? inpStatName->Text() : std::string();
    pair->value = std::to_string(statValue);
  }
  // Called after the write, so the callback already finds the new pair in the record. It is called
  // even when there was no pair to write to.
  if (auto done = onComplete) done(statValue);
  Hide();
}

void UI_Popup_Character_Modal_Menu::OnCancel() { Hide(); }

// Looked up again for each use because the shared list can change while the popup is open. The
// pointer goes into a vector, so it must not be kept across an insertion or removal.
WorldCharacterComponentContent* UI_Popup_Character_Modal_Menu::Pair() const {
  return record_ && index_ < record_->contentList.size() ? &record_->contentList[index_] : nullptr;
}

void UI_Popup_Character_Modal_Menu::ShowValue() {
  if (txtStatValue) txtStatValue->text = std::to_string(statValue);
}

void UI_Popup_Character_Modal_Menu::SetValueColor(bool on) {
  if (txtStatValue) txtStatValue->color = on ? statValueColorOn : statValueColorOff;
}

void UI_Popup_Character_Modal_Menu::ShowCount(const std::string& name) {
  if (!txtCount) return;
  const int limit = inpStatName ? inpStatName->CharacterLimit() : 0;
  // Length is counted in UTF-16 units: "힘" counts as 1, an emoji such as "😀" as 2.
  txtCount->text = platform::text::Format(countFormat, static_cast<int>(platform::text::Utf16Length(name)), limit);
}

std::unique_ptr<platform::GameObject> UI_Popup_Character_Modal_Menu::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  GameObject* r = root.get();
  auto* view = r->AddComponent<UI_Popup_Character_Modal_Menu>();
  r->AddComponent<platform::CanvasGroup>();
  view->twnAlpha = r->AddComponent<platform::TweenAlpha>();
  // Both tweens start disabled, so nothing moves or fades until Show plays them.
  view->twnAlpha->SetEnabled(false);
  GameObject* bg = GameObject::Create("BtnBg", r);
  bg->transform().Stretch();
  bg->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  view->btnBg = bg->AddComponent<platform::Button>();

  GameObject* sheet = parts::Place("Sheet", r, {0, kSheetRestY}, kSheetSize);
  sheet->AddComponent<platform::Image>();
  view->twnPosition = sheet->AddComponent<platform::TweenPosition>();
  view->twnPosition->from = {0, kSheetHiddenY, 0};
  view->twnPosition->to = {0, kSheetRestY, 0};
  view->twnPosition->SetEnabled(false);
  view->txtTitle = parts::Label("TxtTitle", sheet, {0, 380});
  view->txtStatName = parts::Label("TxtStatName", sheet, {-380, 260});
  GameObject* field = parts::Place("InpStatName", sheet, {0, 180}, {900, 100});
  view->inpStatName = ZRInputField::Build(*field);
  view->inpStatName->SetCharacterLimit(kNameLimit);
  view->inpStatName->SetLineLimit(1);
  view->txtCount = parts::Label("TxtCount", sheet, {400, 110});
  // This text is the pattern that InitAfterCreation saves for the count.
  view->txtCount->text = std::string("{0}/{1}");
  view->txtStatTitle = parts::Label("TxtStatTitle", sheet, {-380, 20});
  view->txtStatValue = parts::Label("TxtStatValue", sheet, {0, -60});
  platform::Text* unused = nullptr;
  view->btnMinus = parts::TextButton("BtnMinus", sheet, {-250, -60}, kButtonSize, unused);
  unused->text = std::string("-");
  // InitAfterCreation looks for this component to support holding; the plus button needs its own
  // as well.
  view->btnMinus->gameObject().AddComponent<PressEvents>();
  view->btnPlus = parts::TextButton("BtnPlus", sheet, {250, -60}, kButtonSize, unused);
  unused->text = std::string("+");
  view->btnPlus->gameObject().AddComponent<PressEvents>();
  view->txtDesc = parts::Label("TxtDesc", sheet, {0, -170});
  view->btnCancel = parts::TextButton("BtnCancel", sheet, {-250, -330}, {420, 120}, view->txtCancel);
  platform::Text* addLabel = nullptr;
  view->btnAdd = parts::TextButton("BtnAdd", sheet, {250, -330}, {420, 120}, addLabel);
  GameObject* add = &view->btnAdd->gameObject();
  view->goOn = parts::Place("GoOn", add, {0, 0}, {420, 120});
  // Neither face takes touches, so taps go to the button beneath whichever face is showing.
  view->goOn->AddComponent<platform::Image>()->raycastTarget = false;
  platform::Text* onLabel = parts::Label("TxtOn", view->goOn);
  view->goOff = parts::Place("GoOff", add, {0, 0}, {420, 120});
  view->goOff->AddComponent<platform::Image>()->raycastTarget = false;
  platform::Text* offLabel = parts::Label("TxtOff", view->goOff);
  // The button's own label and one on each face; all three get the same text, so it reads the same
  // in either state.
  view->txtAdd = {addLabel, onLabel, offLabel};
  return root;
}

}  // namespace UI
