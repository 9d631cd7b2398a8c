/*
 * Gives the Place methods of the home tab module empty bodies, so a call that reaches one of them
 * returns at once, places nothing and reads none of its arguments. The parameters stay unnamed
 * because no body uses them.
 */
#include "home/module_home_tab.h"

namespace UI {

void ModuleHomeTab::PlaceBanners(const std::vector<HomeModuleBannerStructure>&) {}

void ModuleHomeTab::PlaceGuideSimple(const HomeModuleGuideStructure&, const std::string&, platform::TextAnchor) {}

void ModuleHomeTab::PlaceWorldPairs(int, const std::string&, const std::vector<WorldViewStructure>&) {}

void ModuleHomeTab::PlaceBookList(int, const std::string&, const std::string&, const std::vector<BookMainStructure>&) {}

void ModuleHomeTab::PlaceStories(int, const std::string&, const std::string&, const std::vector<BookMainStructure>&,
                                 bool) {}

void ModuleHomeTab::PlaceWorldDetails(int, const std::string&, const std::string&,
                                      const std::vector<HomeModuleWorldDetailStructure>&) {}

void ModuleHomeTab::PlaceWorldTalk(int, const std::string&, const Home_WorldTalkStructure&) {}

}  // namespace UI
