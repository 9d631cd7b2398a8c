#include "home/ui_home_tab_contents_pick.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_Pick::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_Pick>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_Pick* UI_HomeTab_Contents_Pick::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_Pick>(parent, std::move(name), kHomeCategoryKey);
}

void UI_HomeTab_Contents_Pick::SetBanners(const std::vector<HomeModuleBannerStructure>&) {}

void UI_HomeTab_Contents_Pick::SetGuideSimple(const HomeModuleGuideStructure&) {}

void UI_HomeTab_Contents_Pick::SetWriterList(int, const std::string&, const std::string&,
                                             const std::vector<AuthorInfoStructure>&) {}

void UI_HomeTab_Contents_Pick::SetOriginalWorld(int, const std::string&, const std::string&,
                                                const std::vector<WorldViewStructure>&) {}

void UI_HomeTab_Contents_Pick::SetWorldDecorate(int, const std::string&, const std::string&,
                                                const std::vector<WorldViewStructure>&) {}

void UI_HomeTab_Contents_Pick::SetWorldDetail_Latest(int, const std::string&, const std::string&,
                                                     const std::vector<HomeModuleWorldDetailStructure>&) {}

void UI_HomeTab_Contents_Pick::SetWorldStory_Latest(int, const std::string&, const std::string&,
                                                    const std::vector<BookMainStructure>&) {}

void UI_HomeTab_Contents_Pick::SetBookList(int, const std::string&, const std::string&,
                                           const std::vector<BookMainStructure>&) {}

void UI_HomeTab_Contents_Pick::OnReachEndOf_UserList(UI_Contents_UserList*) {}

void UI_HomeTab_Contents_Pick::OnReachEndOf_WorldDecorate(UI_Contents_HM_WorldDecorate*) {}

}  // namespace UI
