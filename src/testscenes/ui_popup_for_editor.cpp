/*
 * Builds the popup's object tree and connects it to the host. BuildTemplate stores the parts it
 * makes on the view, and InitAfterCreation later looks up the web views.
 */
#include "testscenes/ui_popup_for_editor.h"

#include <string>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "platform/scene/input/input_field.h"
#include "platform/scene/widgets.h"

namespace UI {

void UI_Popup_ForEditor::InitAfterCreation(IGameUI* iGameUI) {
  Base::InitAfterCreation(iGameUI);
  // Read after the base call, since iGame belongs to the base class; without a game the result is
  // null.
  iWebView = iGame ? iGame->GetWorld<IWorldWebView>() : nullptr;
}

std::unique_ptr<platform::GameObject> UI_Popup_ForEditor::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Popup_ForEditor>();
  // The tree owns its children, so the view's plain pointers to them last only as long as the
  // tree.
  platform::GameObject* input = platform::GameObject::Create("inpInput", root.get());
  input->AddComponent<platform::Image>();
  view->inpInput = input->AddComponent<platform::InputField>();
  view->inpInput->textComponent = platform::GameObject::Create("Text", input)->AddComponent<platform::Text>();
  platform::GameObject* button = platform::GameObject::Create("btnInput", root.get());
  button->AddComponent<platform::Image>();
  view->btnInput = button->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
