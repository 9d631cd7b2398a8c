#include "home/ui_home_tab_contents_story.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_Story::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_Story>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_Story* UI_HomeTab_Contents_Story::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_Story>(parent, std::move(name), kHomeCategoryKey);
}

}  // namespace UI
