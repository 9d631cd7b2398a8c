/*
 * Puts home modules into a tab's content for the sub-tabs that share them. Each call obtains a
 * view by name, then sets its title, where it takes one, and its data. If no view can be had, the
 * call ends there and the feed goes on without that module. World details are attached by hand,
 * because they are looked up by a template name and not by the class name.
 */
#include "home/feed/tabs/module_home_tab.h"

#include "home/feed/modules/ui_contents_guide_simple.h"
#include "home/feed/modules/ui_contents_hm_story.h"
#include "home/feed/modules/ui_contents_hm_talk.h"
#include "home/feed/modules/ui_contents_hm_world_big_pair.h"
#include "home/feed/ui_contents_hm_world_category_scroll.h"
#include "home/feed/ui_contents_main_banner.h"
#include "home/ui_contents_explore_novel.h"
#include "platform/log/debug.h"

namespace UI {

namespace {

constexpr int kWorldDetailsPerUnit = 2;

}  // namespace

void ModuleHomeTab::PlaceBanners(const std::vector<HomeModuleBannerStructure>& datas) {
  if (auto* view = AttachHomeModule<UI_Contents_Main_Banner>(std::string(UI_Contents_Main_Banner::kTypeName)))
    view->SetBanners(datas);
}

void ModuleHomeTab::PlaceGuideSimple(const HomeModuleGuideStructure& data, const std::string& text,
                                     platform::TextAnchor alignment) {
  if (auto* view = AttachHomeModule<UI_Contents_Guide_Simple>(std::string(UI_Contents_Guide_Simple::kTypeName)))
    view->SetData(data, text, alignment);
}

void ModuleHomeTab::PlaceWorldPairs(int hometab_key, const std::string& title,
                                    const std::vector<WorldViewStructure>& datas) {
  auto* view = AttachHomeModule<UI_Contents_HM_World_Big_Pair>(std::string(UI_Contents_HM_World_Big_Pair::kTypeName));
  if (!view) return;
  view->SetTitle(title);
  view->SetData(hometab_key, datas);
}

void ModuleHomeTab::PlaceBookList(int hometab_key, const std::string& title, const std::string& desc,
                                  const std::vector<BookMainStructure>& datas) {
  auto* view = AttachHomeModule<UI_Contents_Explore_Novel>(std::string(UI_Contents_Explore_Novel::kTypeName));
  if (!view) return;
  view->SetTitle(title, desc);
  // The same module kind is passed for each book list, whichever sub-tab places it.
  view->SetData(eHomeModule::StoryList_Admin_Sort, hometab_key, datas,
                [self = Ref(), this](UI_Contents_Explore_Novel* list) {
                  // The list keeps this callback and may call it later, so the tab's reference is
                  // checked before the tab is used.
                  if (self.Alive()) OnReachEndOf_BookListScroll(list);
                });
}

void ModuleHomeTab::PlaceStories(int hometab_key, const std::string& title, const std::string& desc,
                                 const std::vector<BookMainStructure>& datas, bool isShowGenre) {
  auto* view = AttachHomeModule<UI_Contents_HM_Story>(std::string(UI_Contents_HM_Story::kTypeName));
  if (!view) return;
  view->SetTitle(title, desc);
  // The genre flag comes from the sub-tab: the Home tab's genre stories pass true, the latest
  // stories of the Original and Pick tabs pass false.
  view->SetData(hometab_key, datas, isShowGenre);
}

void ModuleHomeTab::PlaceWorldDetails(int hometab_key, const std::string& title, const std::string& desc,
                                      const std::vector<HomeModuleWorldDetailStructure>& datas) {
  // The latest pages come from a template of their own; a missing one is reported by the class name.
  auto* view = GetHomeModule<UI_Contents_HM_World_Category_Scroll>(
      std::string(UI_Contents_HM_World_Category_Scroll::kTemplateName));
  if (!view) {
    Debug::LogError("cannot find module! - " + std::string(UI_Contents_HM_World_Category_Scroll::kTypeName));
    return;
  }
  platform::GameObject& go = view->gameObject();
  // The parent is set before the sibling order, since the order counts among the children of the
  // current parent. Being last puts the view after the modules placed so far.
  go.SetParent(Content());
  go.SetAsLastSibling();
  // Set outright, so that a scale the view had before does not carry over into the list.
  go.transform().localScale = {1, 1, 1};
  go.SetActive(true);
  view->SetTitle(title, desc);
  view->SetData(hometab_key, datas, kWorldDetailsPerUnit);
}

void ModuleHomeTab::PlaceWorldTalk(int hometab_key, const std::string& title, const Home_WorldTalkStructure& data) {
  auto* view = AttachHomeModule<UI_Contents_HM_Talk>(std::string(UI_Contents_HM_Talk::kTypeName));
  if (!view) return;
  view->SetTitle(title);
  view->SetData(hometab_key, data);
}

}  // namespace UI
