/*
 * Rewrites the frame rate and memory labels each frame until the stop button is tapped. That tap
 * calls Hide, which runs the base's hiding first and then has the host destroy the overlay.
 */
#include "testscenes/ui_top_debug.h"

#include "app/host/i_game.h"
#include "platform/scene/widgets.h"
#include "services/utilities/utilities.h"

namespace UI {

void UI_Top_Debug::InitAfterCreation(IGameUI* iGameUI) {
  Base::InitAfterCreation(iGameUI);
  // The subscription is bound to the view's lifetime because the handler holds a bare this.
  if (btnStop) btnStop->onClick().Subscribe(lifetime(), [this] { Hide(); });
}

void UI_Top_Debug::Hide() {
  Base::Hide();
  // The overlay is not kept for later: hiding it ends it.
  if (iGameUI) iGameUI->DestroyUI(this);
}

void UI_Top_Debug::Update() {
  if (txtFPS) txtFPS->text = Utilities::GetFPS();
  Utilities::GetReservedMemory(rm);
  Utilities::GetAllocMemory(am);
  Utilities::GetUnusedReservedMemory(urm);
  // Joins the figures as reserved, in use and unused, for example "RM: 2.00MB,AM: 2.00MB,URM:
  // 0.00MB".
  sb.append(rm).append(",").append(am).append(",").append(urm);
  if (txtMemory) txtMemory->text = sb;
  sb.clear();
}

std::unique_ptr<platform::GameObject> UI_Top_Debug::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Top_Debug>();
  view->txtFPS = platform::GameObject::Create("txtFPS", root.get())->AddComponent<platform::Text>();
  view->txtMemory = platform::GameObject::Create("txtMemory", root.get())->AddComponent<platform::Text>();
  platform::GameObject* stop = platform::GameObject::Create("btnStop", root.get());
  stop->AddComponent<platform::Image>();
  view->btnStop = stop->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
