#include "world/home/ui_contents_main_menu_bar_world.h"

#include "core/tables/data_rows.h"

namespace UI {

void UI_Contents_MainMenuBar_World::SetType(int32_t) {}
void UI_Contents_MainMenuBar_World::SetEditMode(bool) {}
void UI_Contents_MainMenuBar_World::SetInfoTitle(const std::string&) {}
void UI_Contents_MainMenuBar_World::SetTextBtn_L(const std::string&) {}
void UI_Contents_MainMenuBar_World::SetTextBtn_R(const std::string&) {}
void UI_Contents_MainMenuBar_World::SetActiveDeleteBtn(bool) {}
void UI_Contents_MainMenuBar_World::SetTxtCoin(const std::string&) {}
void UI_Contents_MainMenuBar_World::ApplyTheme(const WorldWidgetData&, IGameUI*) {}
void UI_Contents_MainMenuBar_World::ForceRaiseEvent(eType flag) { onClickBtn.OnNext(flag); }
void UI_Contents_MainMenuBar_World::Awake() {}

std::unique_ptr<platform::GameObject> UI_Contents_MainMenuBar_World::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_Contents_MainMenuBar_World>();
  return root;
}

UI_Contents_MainMenuBar_World* UI_Contents_MainMenuBar_World::BuildUnder(platform::GameObject* parent,
                                                                         std::string name) {
  if (!parent) return nullptr;
  return platform::GameObject::Create(std::move(name), parent)->AddComponent<UI_Contents_MainMenuBar_World>();
}

}  // namespace UI
