#include "kit/main/ui_popup_tutorial.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"

namespace UI {

void UI_Popup_Tutorial::SetBackKey(IGameUI* ui) {
  if (!ui || backKeyWatch_.IsRunning()) return;
  // Hiding the popup ends the watch, so it never outlives what it closes.
  backKeyWatch_ = StartRoutine(WatchBackKey());
}

platform::Routine UI_Popup_Tutorial::WatchBackKey() {
  co_await platform::Runtime::Instance().input().NextKeyDown(platform::KeyCode::Escape);
  Hide();
}

void UI_Popup_Tutorial::Awake() {
  Base::Awake();
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { Hide(); });
}

std::unique_ptr<platform::GameObject> UI_Popup_Tutorial::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  auto* view = root->AddComponent<UI_Popup_Tutorial>();
  view->btnClose = GameObject::Create("BtnClose", root.get())->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
