/*
 * Shows a contest popup: SetPopup keeps the contest's key and link for its readers, sets the title
 * and then shows the view, while the close button, wired in Awake, hides it again.
 */
#include "home/ui_popup_contest_1.h"

namespace UI {

void UI_Popup_Contest_1::SetPopup(int32_t pathKey, const std::string& link, const std::string& title) {
  pathKey_ = pathKey;
  link_ = link;
  if (txtTitle) txtTitle->text = title;
  Show();
}

void UI_Popup_Contest_1::Awake() {
  Base::Awake();
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { Hide(); });
}

std::unique_ptr<platform::GameObject> UI_Popup_Contest_1::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  // Black at 0.6 opacity, so the screen behind stays visible but dimmed.
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  auto* view = root->AddComponent<UI_Popup_Contest_1>();
  view->txtTitle = GameObject::Create("Title", root.get())->AddComponent<platform::Text>();
  view->btnClose = GameObject::Create("BtnClose", root.get())->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
