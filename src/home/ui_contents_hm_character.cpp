/*
 * A home module that shows nothing: its setters ignore what they are given, Initialize and Clear
 * only pass on to AbstractHomeModule, and its template is a bare object carrying the component.
 */
#include "home/ui_contents_hm_character.h"

#include "app/views/build_view_under.h"

namespace UI {

void UI_Contents_HM_Character::Initialize(IGame* game) { AbstractHomeModule::Initialize(game); }
void UI_Contents_HM_Character::SetParentScrollRect(CustomScrollRect* /*parent*/) {}
void UI_Contents_HM_Character::SetTitle(const std::string& /*title*/) {}
// Neither the type nor the worlds are kept, so a full list has the same effect as an empty one.
void UI_Contents_HM_Character::SetData(eHomeModule /*type*/,
                                       const std::vector<HomeModuleWorldDetailStructure>& /*datas*/) {}
void UI_Contents_HM_Character::Clear() { AbstractHomeModule::Clear(); }

std::unique_ptr<platform::GameObject> UI_Contents_HM_Character::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_Contents_HM_Character>();
  return root;
}

UI_Contents_HM_Character* UI_Contents_HM_Character::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildViewUnder<UI_Contents_HM_Character>(parent, std::move(name));
}

}  // namespace UI
