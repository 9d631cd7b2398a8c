/*
 * Holds the MBTI choice in the scene itself: the on-mark tells whether the block counts, and each
 * toggle's side picks one of the two letters of its axis. Awake readies the toggles and turns the
 * block off; SetMbti then loads a stored text, and GetSettingString turns the sides back into
 * text. The index in BtnToggles is the value of the axis, and the loops rely on that.
 */
#include "world/sheets/edit/form/ui_contents_world_category_additional_mbti.h"

#include "app/views/build_view_under.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "world/sheets/edit/form/ui_contents_unit_toggle_button.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{960, 300};
constexpr platform::Vector2 kCheckSize{80, 80};
constexpr float kToggleGap = 220;

}  // namespace

std::string_view UI_Contents_World_Category_Additional_MBTI::Letters(eMBTI axis) {
  switch (axis) {
    case eMBTI::EI:
      return "EI";
    case eMBTI::SN:
      return "SN";
    case eMBTI::TF:
      return "TF";
    case eMBTI::JP:
      return "JP";
    // A value outside the four axes has no letters, so callers must check for empty before they
    // index.
    default:
      return "";
  }
}

void UI_Contents_World_Category_Additional_MBTI::Awake() {
  Base::Awake();
  for (int i = 0; i < kAxisCount; ++i)
    if (BtnToggles[i]) BtnToggles[i]->InitToggle(static_cast<eMBTI>(i));
  SetActive(false);
}

// The button is bound on the first call only, and later calls just swap the callback; two bindings
// would turn the block on and off again in one tap.
void UI_Contents_World_Category_Additional_MBTI::InitContents(std::function<void()> onClickCheckButton) {
  const bool first = !onClickCheckButton_;
  onClickCheckButton_ = std::move(onClickCheckButton);
  if (!first || !btnCheck) return;
  btnCheck->onClick().Subscribe(lifetime(), [this] {
    // Switches before it calls back, so the form sees the new state when it compares.
    SetActive(!IsActive());
    if (onClickCheckButton_) onClickCheckButton_();
  });
}

// The toggles keep their sides while the block is off, so turning it on again brings back the same
// letters.
void UI_Contents_World_Category_Additional_MBTI::SetActive(bool on) {
  if (objCheckOn) objCheckOn->SetActive(on);
  if (objOption) objOption->SetActive(on);
}

bool UI_Contents_World_Category_Additional_MBTI::IsActive() const { return objCheckOn && objCheckOn->activeSelf(); }

// Expects the toggles on their left sides, as Awake leaves them, because it only flips to the
// right. "[ENFP ..." leaves E and flips the other three; a short text leaves the remaining toggles
// alone. ForceClick keeps the loading from being reported as a tap.
void UI_Contents_World_Category_Additional_MBTI::SetMbti(const std::string& mbti) {
  SetActive(true);
  // Character 0 is the opening bracket; each axis flips to its right side on its second letter.
  for (int i = 0; i < kAxisCount; ++i) {
    const size_t at = static_cast<size_t>(i) + 1;
    if (at >= mbti.size() || !BtnToggles[i]) continue;
    if (mbti[at] == Letters(static_cast<eMBTI>(i))[1] && BtnToggles[i]->GetDirection() == 0)
      BtnToggles[i]->ForceClick();
  }
}

void UI_Contents_World_Category_Additional_MBTI::SetEditModeCallback(std::function<void(eMBTI)> callback) {
  for (UI_ContentsUnit_ToggleButton* toggle : BtnToggles)
    if (toggle) toggle->onClick = callback;
}

// A missing toggle reads as the left letter, and a value that is no axis gives a null character.
char UI_Contents_World_Category_Additional_MBTI::LetterOf(eMBTI axis) const {
  const int i = static_cast<int>(axis);
  if (i < 0 || i >= kAxisCount || !BtnToggles[i]) return Letters(axis).empty() ? '\0' : Letters(axis)[0];
  return Letters(axis)[BtnToggles[i]->GetDirection()];
}

// Untouched toggles give "ESTJ" and the text under "MBTI_Desc_ESTJ"; the caller adds the brackets.
std::string UI_Contents_World_Category_Additional_MBTI::GetSettingString() const {
  std::string letters;
  for (int i = 0; i < kAxisCount; ++i) letters += LetterOf(static_cast<eMBTI>(i));
  return letters + " " + TxtMgr::Get("MBTI_Desc_" + letters);
}

std::unique_ptr<platform::GameObject> UI_Contents_World_Category_Additional_MBTI::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_Contents_World_Category_Additional_MBTI>();
  platform::GameObject* check = parts::Place("BtnCheck", root.get(), {-400, 100}, kCheckSize);
  check->AddComponent<platform::Image>();
  view->btnCheck = check->AddComponent<platform::Button>();
  view->objCheckOn = parts::Place("ObjCheckOn", check, {}, kCheckSize);
  view->objCheckOn->AddComponent<platform::Image>()->raycastTarget = false;
  view->objOption = parts::Place("ObjOption", root.get(), {0, -40}, {kSize.x, 160});
  for (int i = 0; i < kAxisCount; ++i) {
    const std::string name = "Toggle_" + std::string(Letters(static_cast<eMBTI>(i)));
    UI_ContentsUnit_ToggleButton* toggle = BuildViewUnder<UI_ContentsUnit_ToggleButton>(view->objOption, name);
    // Centres the four toggles: -330, -110, 110 and 330.
    toggle->transform().anchoredPosition = {(i - 1.5f) * kToggleGap, 0};
    view->BtnToggles[i] = toggle;
  }
  return root;
}

}  // namespace UI
