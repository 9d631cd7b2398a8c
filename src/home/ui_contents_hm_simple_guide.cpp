/*
 * Builds a single-line guide whose whole area is a button, and passes its taps to onClick.
 */
#include "home/ui_contents_hm_simple_guide.h"

#include "app/views/build_view_under.h"
#include "app/views/template_parts.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kModuleSize{1000, 100};
constexpr Vector2 kTitleSize{900, 50};

}  // namespace

void UI_Contents_HM_SimpleGuide::Awake() {
  if (btnAction)
    btnAction->onClick().Subscribe(lifetime(), [this] {
      // onClick is looked up at each tap, so it may be set or replaced after Awake; while it is
      // empty a tap does nothing.
      if (onClick) onClick();
    });
}

void UI_Contents_HM_SimpleGuide::SetTitle(const std::string& title) {
  if (textTitle) textTitle->text = title;
}

std::unique_ptr<GameObject> UI_Contents_HM_SimpleGuide::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kModuleSize;
  auto* module = root->AddComponent<UI_Contents_HM_SimpleGuide>();
  GameObject* button = GameObject::Create("BtnAction", root.get());
  // The button fills the root, so the full 1000 by 100 area takes the tap, not just the 900 by 50
  // title inside it.
  button->transform().Stretch();
  button->AddComponent<platform::Image>();
  module->btnAction = button->AddComponent<platform::Button>();
  module->textTitle = parts::Label("TxtTitle", button);
  module->textTitle->transform().sizeDelta = kTitleSize;
  return root;
}

UI_Contents_HM_SimpleGuide* UI_Contents_HM_SimpleGuide::BuildUnder(GameObject* parent, std::string name) {
  return BuildViewUnder<UI_Contents_HM_SimpleGuide>(parent, std::move(name));
}

}  // namespace UI
