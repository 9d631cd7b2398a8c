/*
 * Builds and runs the form that asks whether a novel is linked to an outside page, and takes that
 * page's address. A tap on a choice switches the two "On" looks, shows or hides the address field,
 * and reports the result to the step through onChoice_. The looks hold the choice while the form
 * is open, and InitContents restores them from the record. The step judges the address; the form
 * just shows the verdict through SetValidUrl.
 */
#include "writing/novels/wizard/title/ui_contents_make_novel_with.h"

#include "app/controls/zr_input_field.h"
#include "app/views/template_parts.h"
#include "writing/novels/wizard/title/state_make_novel_with.h"

namespace UI {

namespace {

constexpr platform::Vector2 kChoiceSize{460, 110};
constexpr platform::Vector2 kInputSize{860, 110};
constexpr platform::Vector2 kIconSize{80, 80};
constexpr float kColumnSpacing = 30;

void Shown(platform::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

platform::GameObject* Look(const char* name, platform::GameObject* parent) {
  platform::GameObject* look = platform::GameObject::Create(name, parent);
  look->transform().Stretch();
  look->AddComponent<platform::Image>()->raycastTarget = false;
  return look;
}

// Placed at the parent's origin; a caller that wants it elsewhere moves it afterwards.
platform::Button* IconButton(const char* name, platform::GameObject* parent) {
  platform::GameObject* go = parts::Place(name, parent, {}, kIconSize);
  go->AddComponent<platform::Image>();
  return go->AddComponent<platform::Button>();
}

}  // namespace

using platform::GameObject;

// The widgets must be set before this runs, as no later code subscribes to them.
void UI_Contents_MakeNovel_With::Awake() {
  platform::Lifetime& l = lifetime();
  // The first tap picks its own choice; after that either button turns the choice over.
  if (btnNonWith)
    btnNonWith->onClick().Subscribe(l, [this] {
      // Read before the looks change. With nothing shown it is false, so the unlinked look comes
      // on; on a second tap it is true, so the linked look does. Either way one look is on and the
      // other off.
      const bool wasNonWith = IsNonWithShown();
      Shown(objWithOn, wasNonWith);
      Shown(objNonWithOn, !wasNonWith);
      Chosen();
    });
  if (btnWith)
    btnWith->onClick().Subscribe(l, [this] {
      const bool wasWith = IsWithShown();
      Shown(objNonWithOn, wasWith);
      Shown(objWithOn, !wasWith);
      // Must follow the switch, because Chosen() reads the new choice from the looks.
      Chosen();
    });
  if (btnQuestion)
    btnQuestion->onClick().Subscribe(l, [this] {
      if (onQuestion_) onQuestion_();
    });
  if (btnSetInputEmpty)
    btnSetInputEmpty->onClick().Subscribe(l, [this] {
      if (inputField) inputField->SetText("", true);
      // Called directly, so the wrong-address look goes whether or not emptying the field raises a
      // change notice.
      SetValidUrl(true);
    });
  if (inputField)
    inputField->OnValueChanged().Subscribe(l, [this](const std::string&) {
      if (IsWrongShown()) SetValidUrl(true);
    });
}

void UI_Contents_MakeNovel_With::InitContents(GameState::StateMakeNovel_With& state) {
  const MakeNovelStateParam* record = state.Record().get();
  if (inputField) inputField->SetText(record ? record->withUrl : std::string());
  // isWith alone cannot tell "unlinked" from "not chosen yet", as both are false. Until
  // isCheckedWithSelect is set, neither look is lit and the address stays hidden.
  if (record && record->isCheckedWithSelect) {
    Shown(objNonWithOn, !record->isWith);
    Shown(objWithOn, record->isWith);
    ShowAddress(record->isWith);
  } else {
    Shown(objNonWithOn, false);
    Shown(objWithOn, false);
    ShowAddress(false);
  }
  // A refill starts without the wrong-address look, even when an earlier tap on Next had set it.
  SetValidUrl(true);
  const platform::OwnerRef owner = state.Ref();
  // Bound to the step's owner reference, because the lambdas hold the step by reference and the
  // form could outlast it.
  onChoice_ = platform::BindToOwner<bool>(owner, [&state](bool isWith) { state.OnChooseWith(isWith); });
  onQuestion_ = platform::BindToOwner<>(owner, [&state] { state.OnClickQuestion(); });
}

void UI_Contents_MakeNovel_With::Chosen() {
  ShowAddress(IsWithShown());
  if (onChoice_) onChoice_(IsWithShown());
}

// Hides the field but keeps its text, so a writer who turns the choice over and back finds the
// address again.
void UI_Contents_MakeNovel_With::ShowAddress(bool shown) {
  if (inputField) Shown(&inputField->gameObject(), shown);
  if (btnSetInputEmpty) Shown(&btnSetInputEmpty->gameObject(), shown);
}

void UI_Contents_MakeNovel_With::SetValidUrl(bool isValid) {
  Shown(objWrongUrl, !isValid);
  if (inputField) inputField->SetTextColor(isValid ? kValidColor : kInvalidColor);
}

std::string UI_Contents_MakeNovel_With::Address() const { return inputField ? inputField->Text() : std::string(); }

UI_Contents_MakeNovel_With* UI_Contents_MakeNovel_With::BuildUnder(GameObject* parent, std::string name) {
  GameObject* root = GameObject::Create(name, parent);
  root->transform().Stretch();
  auto* form = root->AddComponent<UI_Contents_MakeNovel_With>();
  root->AddComponent<platform::VerticalLayoutGroup>()->spacing = kColumnSpacing;

  GameObject* choices = parts::Place("Choices", root, {}, {kChoiceSize.x * 2, kChoiceSize.y});
  GameObject* nonWith = parts::Place("BtnNonWith", choices, {}, kChoiceSize);
  nonWith->AddComponent<platform::Image>();
  form->btnNonWith = nonWith->AddComponent<platform::Button>();
  form->objNonWithOn = Look("On", nonWith);
  GameObject* with = parts::Place("BtnWith", choices, {kChoiceSize.x, 0}, kChoiceSize);
  with->AddComponent<platform::Image>();
  form->btnWith = with->AddComponent<platform::Button>();
  form->objWithOn = Look("On", with);
  form->btnQuestion = IconButton("BtnQuestion", root);

  // 860 + 80 makes the row 940 wide, with the clear button at x = 860. The wrong-address mark is
  // placed at x = 940, just past the row's own width.
  GameObject* row = parts::Place("AddressRow", root, {}, {kInputSize.x + kIconSize.x, kInputSize.y});
  form->inputField = ZRInputField::Build(*parts::Place("InputField", row, {}, kInputSize));
  form->btnSetInputEmpty = IconButton("BtnSetInputEmpty", row);
  form->btnSetInputEmpty->transform().anchoredPosition = {kInputSize.x, 0};
  // A mark beside the address, that lets taps through to it.
  form->objWrongUrl = parts::Place("ObjWrongUrl", row, {kInputSize.x + kIconSize.x, 0}, kIconSize);
  form->objWrongUrl->AddComponent<platform::Image>()->raycastTarget = false;
  return form;
}

}  // namespace UI
