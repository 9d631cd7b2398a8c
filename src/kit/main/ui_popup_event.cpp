#include "kit/main/ui_popup_event.h"

namespace UI {

void UI_Popup_Event::SetDataAndShow(const std::vector<Promotion>& promotions) {
  promotions_ = promotions;
  Show();
}

void UI_Popup_Event::Awake() {
  Base::Awake();
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { Hide(); });
}

std::unique_ptr<platform::GameObject> UI_Popup_Event::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  GameObject* close = GameObject::Create("BtnClose", root.get());
  auto* view = root->AddComponent<UI_Popup_Event>();
  view->btnClose = close->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
