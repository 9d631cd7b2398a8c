#include "home/ui_home_tab_contents_with.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_With::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_With>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_With* UI_HomeTab_Contents_With::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_With>(parent, std::move(name), kHomeCategoryKey);
}

void UI_HomeTab_Contents_With::SetBanners(const std::vector<HomeModuleBannerStructure>&) {}

void UI_HomeTab_Contents_With::SetGuideSimple(const HomeModuleGuideStructure&) {}

void UI_HomeTab_Contents_With::SetOriginalWorld(int, const std::string&, const std::string&,
                                                const std::vector<WorldViewStructure>&) {}

void UI_HomeTab_Contents_With::SetWorldTalk(int, const std::string&, const Home_WorldTalkStructure&) {}

void UI_HomeTab_Contents_With::SetWorldDetail_Latest(int, const std::string&, const std::string&,
                                                     const std::vector<HomeModuleWorldDetailStructure>&) {}

void UI_HomeTab_Contents_With::SetWorldStory_Latest(int, const std::string&, const std::string&,
                                                    const std::vector<BookMainStructure>&) {}

void UI_HomeTab_Contents_With::SetBookList(int, const std::string&, const std::string&,
                                           const std::vector<BookMainStructure>&) {}

}  // namespace UI
