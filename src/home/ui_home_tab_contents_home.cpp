#include "home/ui_home_tab_contents_home.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_Home::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_Home>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_Home* UI_HomeTab_Contents_Home::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_Home>(parent, std::move(name), kHomeCategoryKey);
}

}  // namespace UI
