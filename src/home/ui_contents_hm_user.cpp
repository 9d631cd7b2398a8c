/*
 * A home module without content: title, scroll parent and users are ignored, Clear passes on to
 * AbstractHomeModule, and the template is a bare object carrying the component.
 */
#include "home/ui_contents_hm_user.h"

#include "app/views/build_view_under.h"

namespace UI {

void UI_Contents_HM_User::SetTitle(const std::string& /*title*/) {}
void UI_Contents_HM_User::SetParentScrollRect(CustomScrollRect* /*parent*/) {}
// The list is not stored, so nothing from it can be read back later.
void UI_Contents_HM_User::SetData(const std::vector<Home_PopularUserStructure>& /*datas*/) {}
void UI_Contents_HM_User::Clear() { AbstractHomeModule::Clear(); }

std::unique_ptr<platform::GameObject> UI_Contents_HM_User::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_Contents_HM_User>();
  return root;
}

UI_Contents_HM_User* UI_Contents_HM_User::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildViewUnder<UI_Contents_HM_User>(parent, std::move(name));
}

}  // namespace UI
