/*
 * Chooses which module kinds the Original tab shows: original worlds, world talk, latest world
 * details, latest stories and book lists. Each override hands its data to the matching shared
 * Place method and keeps no state of its own. Both builders pass the same category key.
 */
#include "home/feed/tabs/ui_home_tab_contents_original.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_Original::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_Original>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_Original* UI_HomeTab_Contents_Original::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_Original>(parent, std::move(name), kHomeCategoryKey);
}

void UI_HomeTab_Contents_Original::SetOriginalWorld(int hometab_key, const std::string& title,
                                                    const std::string& /*desc*/,
                                                    const std::vector<WorldViewStructure>& datas) {
  // The description is dropped on the way, because PlaceWorldPairs takes a title only.
  PlaceWorldPairs(hometab_key, title, datas);
}

void UI_HomeTab_Contents_Original::SetWorldTalk(int hometab_key, const std::string& title,
                                                const Home_WorldTalkStructure& data) {
  PlaceWorldTalk(hometab_key, title, data);
}

void UI_HomeTab_Contents_Original::SetWorldDetail_Latest(int hometab_key, const std::string& title,
                                                         const std::string& desc,
                                                         const std::vector<HomeModuleWorldDetailStructure>& datas) {
  PlaceWorldDetails(hometab_key, title, desc, datas);
}

void UI_HomeTab_Contents_Original::SetWorldStory_Latest(int hometab_key, const std::string& title,
                                                        const std::string& desc,
                                                        const std::vector<BookMainStructure>& datas) {
  // False leaves the genre off; the Home tab places the same view with true for its stories by
  // genre.
  PlaceStories(hometab_key, title, desc, datas, false);
}

void UI_HomeTab_Contents_Original::SetBookList(int hometab_key, const std::string& title, const std::string& desc,
                                               const std::vector<BookMainStructure>& datas) {
  // The callback for the end of the list is set up inside PlaceBookList, so this tab adds no
  // paging code.
  PlaceBookList(hometab_key, title, desc, datas);
}

}  // namespace UI
