#include "home/ui_home_tab_contents_original.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_Original::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_Original>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_Original* UI_HomeTab_Contents_Original::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_Original>(parent, std::move(name), kHomeCategoryKey);
}

}  // namespace UI
