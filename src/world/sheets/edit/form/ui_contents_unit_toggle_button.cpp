/*
 * Keeps no flag for the side: whether objLeft is active is the state, which GetDirection reads and
 * Flip inverts. A missing left side therefore reads as 1.
 */
#include "world/sheets/edit/form/ui_contents_unit_toggle_button.h"

#include "app/views/template_parts.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{200, 80};
constexpr platform::Vector2 kSideSize{100, 80};

}  // namespace

void UI_ContentsUnit_ToggleButton::InitToggle(eMBTI type) {
  mbtiType = type;
  // Bound once only; a second subscription would flip twice per tap and leave the side as it was.
  if (btnRoot && !bound_) {
    bound_ = true;
    btnRoot->onClick().Subscribe(lifetime(), [this] {
      // Flips before it reports, so a listener that asks for the direction gets the new side.
      Flip();
      if (onClick) onClick(mbtiType);
    });
  }
  if (objLeft) objLeft->SetActive(true);
  if (objRight) objRight->SetActive(false);
}

int UI_ContentsUnit_ToggleButton::GetDirection() const { return objLeft && objLeft->activeSelf() ? 0 : 1; }

void UI_ContentsUnit_ToggleButton::ForceClick() { Flip(); }

void UI_ContentsUnit_ToggleButton::Flip() {
  // Read before either side changes, because SetActive on objLeft alters the answer.
  const bool left = GetDirection() == 0;
  if (objLeft) objLeft->SetActive(!left);
  if (objRight) objRight->SetActive(left);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_ToggleButton::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_ContentsUnit_ToggleButton>();
  view->btnRoot = root->AddComponent<platform::Button>();
  view->objLeft = parts::Place("ObjLeft", root.get(), {-kSideSize.x / 2, 0}, kSideSize);
  // The side pictures take no taps, so these reach the button on the root.
  view->objLeft->AddComponent<platform::Image>()->raycastTarget = false;
  view->objRight = parts::Place("ObjRight", root.get(), {kSideSize.x / 2, 0}, kSideSize);
  view->objRight->AddComponent<platform::Image>()->raycastTarget = false;
  view->objRight->SetActive(false);
  return root;
}

}  // namespace UI
