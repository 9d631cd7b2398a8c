#include "home/ui_home_tab_contents_with.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_With::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_With>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_With* UI_HomeTab_Contents_With::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_With>(parent, std::move(name), kHomeCategoryKey);
}

}  // namespace UI
