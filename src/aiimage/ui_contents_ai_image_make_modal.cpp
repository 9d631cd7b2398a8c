/*
 * Runs the sheet that raises or lowers the weight of one option, paid for from a point budget
 * shared through a reactive property. Init binds the budget and must come before plus and minus
 * can have an effect; Show then picks the unit and slides the sheet in. Each step moves a point
 * between the unit's weight and the budget and refreshes texts and button colours. Hide lets go of
 * the unit at once, but the object stays active until the closing slide ends.
 */
#include "aiimage/ui_contents_ai_image_make_modal.h"

#include <algorithm>
#include <string>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using platform::GameObject;

}  // namespace

void UI_Contents_AIimage_Make_Modal::Awake() {
  if (tweenMenuPos)
    tweenMenuPos->onFinished().Subscribe(lifetime(), [this] {
      // Only the end of the closing slide hides the sheet.
      if (!isPlayForward) gameObject().SetActive(false);
    });
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { Hide(); });
  if (btnPlus) btnPlus->onClick().Subscribe(lifetime(), [this] { OnClickPlus(); });
  if (btnMinus) btnMinus->onClick().Subscribe(lifetime(), [this] { OnClickMinus(); });
}

// Keeps the address of the property, so its owner must keep it alive while the sheet is in use.
// The subscription refreshes the texts when the budget changes elsewhere too.
void UI_Contents_AIimage_Make_Modal::Init(IGameUI* ui, platform::ReactiveProperty<int>& weightPoint) {
  iUI = ui;
  reactiveWeightPoint = &weightPoint;
  weightPoint.Subscribe(lifetime(), [this](const int&) { ShowValue(); });
}

// Counts as 0 when there is no unit or it has no data, so callers need no check of their own.
int UI_Contents_AIimage_Make_Modal::Weight() const {
  Abstract_UI_ContentsUnit_Making* unit = TargetUnit();
  return unit && unit->Data ? unit->Data->weight : 0;
}

void UI_Contents_AIimage_Make_Modal::ShowValue() {
  if (txtAvaliablePoint && reactiveWeightPoint)
    txtAvaliablePoint->text = TxtMgr::Get("Remaining_Weight_Point", reactiveWeightPoint->Value());
  // Without a unit the old number stays, so it does not jump to +0 while the sheet slides out.
  if (txtValue && TargetUnit()) txtValue->text = "+" + std::to_string(Weight());
}

void UI_Contents_AIimage_Make_Modal::Show(Abstract_UI_ContentsUnit_Making* unit) {
  targetUnit = unit;
  targetObject = unit ? &unit->gameObject() : nullptr;
  if (txtTitle) txtTitle->text = unit && unit->Data ? std::string(unit->Data->value) : std::string();
  ShowValue();
  ChangeButtonColor();
  gameObject().SetActive(true);
  // Set before the tween starts, so that a sheet reopened during its closing slide is not hidden
  // when a slide finishes.
  isPlayForward = true;
  if (tweenMenuPos) tweenMenuPos->PlayForward();
  if (tweenBgAlpha) tweenBgAlpha->PlayForward();
}

void UI_Contents_AIimage_Make_Modal::Hide() {
  // Must run before the unit is cleared, because Weight() reads through it. An option left at
  // weight 0 loses its tag.
  if (Abstract_UI_ContentsUnit_Making* unit = TargetUnit(); unit && Weight() < 1) unit->SetActiveTag(false);
  targetUnit = nullptr;
  targetObject = nullptr;
  isPlayForward = false;
  if (tweenMenuPos) tweenMenuPos->PlayReverse();
  if (tweenBgAlpha) tweenBgAlpha->PlayReverse();
  // Without a slide there is no end to wait for.
  if (!tweenMenuPos) gameObject().SetActive(false);
}

void UI_Contents_AIimage_Make_Modal::OnClickPlus() {
  Abstract_UI_ContentsUnit_Making* unit = TargetUnit();
  // A point leaves the budget only for a weight that can still rise, so none is lost at the top.
  if (unit && unit->Data && reactiveWeightPoint && reactiveWeightPoint->Value() >= 1 &&
      unit->Data->weight < Abstract_UI_ContentsUnit_Making::kMaxWeight) {
    // The weight changes before the budget, since SetValue can run ShowValue through the
    // subscription and that should read the new weight.
    unit->AddWeight(1);
    reactiveWeightPoint->SetValue(reactiveWeightPoint->Value() - 1);
  }
  ShowValue();
  ChangeButtonColor();
}

void UI_Contents_AIimage_Make_Modal::OnClickMinus() {
  Abstract_UI_ContentsUnit_Making* unit = TargetUnit();
  if (unit && unit->Data && reactiveWeightPoint && unit->Data->weight >= 1) {
    unit->AddWeight(-1);
    // The refund is capped at kBudget: with the budget already full, a weight of 1 drops to 0 and
    // the remaining points stay as they are.
    reactiveWeightPoint->SetValue(std::min(reactiveWeightPoint->Value() + 1, kBudget));
  }
  // Also when the budget was full already and so did not change.
  ShowValue();
  ChangeButtonColor();
}

// Follows the same limits as the click handlers: minus is greyed at weight 0, plus at kMaxWeight
// or with no point left. Without a bound budget the remainder counts as 0, so plus is greyed.
void UI_Contents_AIimage_Make_Modal::ChangeButtonColor() {
  const int weight = Weight();
  const int remaining = reactiveWeightPoint ? reactiveWeightPoint->Value() : 0;
  if (imgMinusBtn) imgMinusBtn->color = weight < 1 ? COLOR_DISABLE : COLOR_ENABLE;
  if (imgPlusBtn)
    imgPlusBtn->color =
        weight > Abstract_UI_ContentsUnit_Making::kMaxWeight - 1 || remaining < 1 ? COLOR_DISABLE : COLOR_ENABLE;
}

// Builds the sheet in code and wires its parts to the component's fields: a full-screen backdrop
// that fades, and a menu that slides.
std::unique_ptr<GameObject> UI_Contents_AIimage_Make_Modal::BuildTemplate() {
  auto root = std::make_unique<GameObject>("UI_Contents_AIimage_Make_Modal");
  root->transform().Stretch();
  auto* sheet = root->AddComponent<UI_Contents_AIimage_Make_Modal>();

  GameObject* bg = GameObject::Create("Bg", root.get());
  bg->transform().Stretch();
  bg->AddComponent<platform::Image>()->color = {0, 0, 0, kBgAlpha};
  sheet->tweenBgAlpha = bg->AddComponent<platform::TweenAlpha>();
  sheet->tweenBgAlpha->from = 0;
  sheet->tweenBgAlpha->to = kBgAlpha;
  sheet->tweenBgAlpha->duration = kSlideSeconds;
  // Both tweens start disabled, so nothing moves until Show plays them.
  sheet->tweenBgAlpha->SetEnabled(false);

  GameObject* menu = Place("Menu", root.get(), {}, {1080, 600});
  // Anchor and pivot at the bottom centre make position 0 rest on the lower edge; the slide starts
  // kSlideDistance below it.
  menu->transform().anchorMin = menu->transform().anchorMax = {0.5f, 0};
  menu->transform().pivot = {0.5f, 0};
  menu->AddComponent<platform::Image>();
  sheet->tweenMenuPos = menu->AddComponent<platform::TweenPosition>();
  sheet->tweenMenuPos->from = {0, -kSlideDistance, 0};
  sheet->tweenMenuPos->to = {0, 0, 0};
  sheet->tweenMenuPos->duration = kSlideSeconds;
  sheet->tweenMenuPos->SetEnabled(false);

  sheet->txtTitle = Label("TxtTitle", menu, {0, 220});
  sheet->txtAvaliablePoint = Label("TxtAvaliablePoint", menu, {0, 140});
  sheet->txtValue = Label("TxtValue", menu, {0, 0});
  // One variable serves the buttons in turn: each TextButton call points it at the new label, so
  // the text must be set before the next call.
  platform::Text* label = nullptr;
  sheet->btnClose = parts::TextButton("BtnClose", menu, {460, 240}, {100, 100}, label);
  sheet->btnMinus = parts::TextButton("BtnMinus", menu, {-240, 0}, {140, 140}, label);
  label->text = "-";
  sheet->imgMinusBtn = sheet->btnMinus->gameObject().GetComponent<platform::Image>();
  sheet->btnPlus = parts::TextButton("BtnPlus", menu, {240, 0}, {140, 140}, label);
  label->text = "+";
  sheet->imgPlusBtn = sheet->btnPlus->gameObject().GetComponent<platform::Image>();
  // The template stays inactive until Show activates it.
  root->SetActive(false);
  return root;
}

}  // namespace UI
