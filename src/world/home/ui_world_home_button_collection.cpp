/*
 * Opens and closes the button panel of a world home. Show sets the panel up for a role and title,
 * switches it on and replays its tween; Hide, which the close button also calls, switches it off.
 * Parts are tested for null, so a panel without them still opens and closes.
 */
#include "world/home/ui_world_home_button_collection.h"

#include "platform/scene/game_object.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets.h"

namespace UI {

void UI_WorldHome_ButtonCollection::Awake() {
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { Hide(); });
}

void UI_WorldHome_ButtonCollection::Initialize(IGameUI* ui, IWorldHome*, std::function<void(AbstractWidget*)>) {
  iUI = ui;
}

void UI_WorldHome_ButtonCollection::Show(eWorldRole role, const std::string& title) {
  // Set on each opening, so a panel shown again for another role does not keep the owner's entry.
  if (objWidgetEditMode) objWidgetEditMode->SetActive(role == eWorldRole::Owner);
  if (txtTitle) txtTitle->text = title;
  gameObject().SetActive(true);
  if (tweenScale) {
    // Without the rewind a second opening would start where the last one ended.
    tweenScale->ResetToBeginning();
    tweenScale->PlayForward();
  }
}

void UI_WorldHome_ButtonCollection::Hide() { gameObject().SetActive(false); }

void UI_WorldHome_ButtonCollection::SetBg(std::shared_ptr<platform::Sprite> sprite) {
  if (imgBg) imgBg->sprite = std::move(sprite);
}

void UI_WorldHome_ButtonCollection::SetTitleColor(platform::Color color) {
  if (txtTitle) txtTitle->color = color;
}

void UI_WorldHome_ButtonCollection::ApplyIconThem(const WorldWidgetData&) {}

std::unique_ptr<platform::GameObject> UI_WorldHome_ButtonCollection::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_WorldHome_ButtonCollection>();
  return root;
}

}  // namespace UI
