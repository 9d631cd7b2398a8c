/*
 * Builds the World tab through the shared tab helpers and fills it one scroll module at a time,
 * passing the key on with the rows.
 */
#include "home/feed/tabs/ui_home_tab_contents_world.h"

#include "home/feed/modules/ui_contents_hm_world_scroll.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_World::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_World>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_World* UI_HomeTab_Contents_World::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_World>(parent, std::move(name), kHomeCategoryKey);
}

void UI_HomeTab_Contents_World::SetWorldList(int hometab_key, const std::string& title,
                                             const std::vector<WorldViewStructure>& datas) {
  auto* view = AttachHomeModule<UI_Contents_HM_World_Scroll>(std::string(UI_Contents_HM_World_Scroll::kTypeName));
  // With no module view there is nothing to fill, so the title and the rows go unused.
  if (!view) return;
  view->SetTitle(title);
  view->SetData(hometab_key, datas);
}

}  // namespace UI
