#include "home/ui_home_tab_contents_pick.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_Pick::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_Pick>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_Pick* UI_HomeTab_Contents_Pick::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_Pick>(parent, std::move(name), kHomeCategoryKey);
}

}  // namespace UI
