#include "home/ui_home_tab_contents_original.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_Original::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_Original>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_Original* UI_HomeTab_Contents_Original::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_Original>(parent, std::move(name), kHomeCategoryKey);
}

void UI_HomeTab_Contents_Original::SetOriginalWorld(int, const std::string&, const std::string&,
                                                    const std::vector<WorldViewStructure>&) {}

void UI_HomeTab_Contents_Original::SetWorldTalk(int, const std::string&, const Home_WorldTalkStructure&) {}

void UI_HomeTab_Contents_Original::SetWorldDetail_Latest(int, const std::string&, const std::string&,
                                                         const std::vector<HomeModuleWorldDetailStructure>&) {}

void UI_HomeTab_Contents_Original::SetWorldStory_Latest(int, const std::string&, const std::string&,
                                                        const std::vector<BookMainStructure>&) {}

void UI_HomeTab_Contents_Original::SetBookList(int, const std::string&, const std::string&,
                                               const std::vector<BookMainStructure>&) {}

}  // namespace UI
