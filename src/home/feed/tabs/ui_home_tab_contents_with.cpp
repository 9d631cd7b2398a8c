/*
 * Chooses how the With sub-tab shows each kind of module it takes. Each setter receives one
 * module's data and hands it straight to a shared Place helper, which puts the view into the tab's
 * list; nothing is stored here. The entries therefore follow the order in which the setters are
 * called.
 */
#include "home/feed/tabs/ui_home_tab_contents_with.h"

#include "content/texts/txt_mgr.h"

namespace UI {

// Uses the same category key as BuildUnder, so a tab made from the template and one built directly
// belong to the same category.
std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_With::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_With>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_With* UI_HomeTab_Contents_With::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_With>(parent, std::move(name), kHomeCategoryKey);
}

void UI_HomeTab_Contents_With::SetBanners(const std::vector<HomeModuleBannerStructure>& datas) { PlaceBanners(datas); }

// The text comes from the text table, so it has to exist under this key; the module's data is
// passed along with it.
void UI_HomeTab_Contents_With::SetGuideSimple(const HomeModuleGuideStructure& data) {
  PlaceGuideSimple(data, TxtMgr::Get("Guide_With_World"), platform::TextAnchor::MiddleCenter);
}

// The description is dropped because the world pairs take only the key, the title and the worlds.
void UI_HomeTab_Contents_With::SetOriginalWorld(int hometab_key, const std::string& title, const std::string& /*desc*/,
                                                const std::vector<WorldViewStructure>& datas) {
  PlaceWorldPairs(hometab_key, title, datas);
}

void UI_HomeTab_Contents_With::SetWorldTalk(int hometab_key, const std::string& title,
                                            const Home_WorldTalkStructure& data) {
  PlaceWorldTalk(hometab_key, title, data);
}

void UI_HomeTab_Contents_With::SetWorldDetail_Latest(int hometab_key, const std::string& title, const std::string& desc,
                                                     const std::vector<HomeModuleWorldDetailStructure>& datas) {
  PlaceWorldDetails(hometab_key, title, desc, datas);
}

void UI_HomeTab_Contents_With::SetWorldStory_Latest(int hometab_key, const std::string& title, const std::string& desc,
                                                    const std::vector<BookMainStructure>& datas) {
  PlaceStories(hometab_key, title, desc, datas, false);
}

void UI_HomeTab_Contents_With::SetBookList(int hometab_key, const std::string& title, const std::string& desc,
                                           const std::vector<BookMainStructure>& datas) {
  PlaceBookList(hometab_key, title, desc, datas);
}

}  // namespace UI
