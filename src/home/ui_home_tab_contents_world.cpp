#include "home/ui_home_tab_contents_world.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_World::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_World>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_World* UI_HomeTab_Contents_World::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_World>(parent, std::move(name), kHomeCategoryKey);
}

void UI_HomeTab_Contents_World::SetWorldList(int, const std::string&, const std::vector<WorldViewStructure>&) {}

}  // namespace UI
