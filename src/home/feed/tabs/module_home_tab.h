#pragma once

#include <string>
#include <vector>

#include "home/abstract_ui_home_tab_contents.h"
#include "platform/scene/layout_group.h"

namespace UI {

// The module views that several sub-tabs place the same way. Each sub-tab still decides, by overriding a set
// operation, whether a kind shows on it at all; the override then places the view with one of these.
class ModuleHomeTab : public AbstractUIHomeTabContents {
 protected:
  void PlaceBanners(const std::vector<HomeModuleBannerStructure>& datas);
  void PlaceGuideSimple(const HomeModuleGuideStructure& data, const std::string& text, platform::TextAnchor alignment);
  // Represented worlds as big pairs.
  void PlaceWorldPairs(int hometab_key, const std::string& title, const std::vector<WorldViewStructure>& datas);
  // A book list paged by the framework, for both book-list kinds.
  void PlaceBookList(int hometab_key, const std::string& title, const std::string& desc,
                     const std::vector<BookMainStructure>& datas);
  void PlaceStories(int hometab_key, const std::string& title, const std::string& desc,
                    const std::vector<BookMainStructure>& datas, bool isShowGenre);
  void PlaceWorldDetails(int hometab_key, const std::string& title, const std::string& desc,
                         const std::vector<HomeModuleWorldDetailStructure>& datas);
  void PlaceWorldTalk(int hometab_key, const std::string& title, const Home_WorldTalkStructure& data);
};

}  // namespace UI
