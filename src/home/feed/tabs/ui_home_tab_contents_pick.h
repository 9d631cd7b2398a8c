#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/feed/tabs/module_home_tab.h"

namespace UI {

class UI_Contents_HM_WorldDecorate;
class UI_Contents_UserList;

// The Pick sub-tab: the editors' picks of worlds and writers. Its writer list and its decorated worlds page on
// by 10 at the end of their lists, one request at a time for each; the see-more of its represented worlds opens
// the full original-world list.
class UI_HomeTab_Contents_Pick : public ModuleHomeTab {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_Pick";
  static constexpr int kHomeCategoryKey = 4;
  static constexpr int kPageSize = 10;

  // A next page of that module is being fetched.
  bool isCommunicating_UserList = false;
  bool isCommunicating_WorldDecorate = false;

  void SetBanners(const std::vector<HomeModuleBannerStructure>& datas) override;
  void SetGuideSimple(const HomeModuleGuideStructure& data) override;
  void SetWriterList(int hometab_key, const std::string& title, const std::string& desc,
                     const std::vector<AuthorInfoStructure>& datas) override;
  void SetOriginalWorld(int hometab_key, const std::string& title, const std::string& desc,
                        const std::vector<WorldViewStructure>& datas) override;
  void SetWorldDecorate(int hometab_key, const std::string& title, const std::string& desc,
                        const std::vector<WorldViewStructure>& datas) override;
  void SetWorldDetail_Latest(int hometab_key, const std::string& title, const std::string& desc,
                             const std::vector<HomeModuleWorldDetailStructure>& datas) override;
  void SetWorldStory_Latest(int hometab_key, const std::string& title, const std::string& desc,
                            const std::vector<BookMainStructure>& datas) override;
  void SetBookList(int hometab_key, const std::string& title, const std::string& desc,
                   const std::vector<BookMainStructure>& datas) override;

  // The end-of-list handlers given to the two paged modules: the next page of 10, none while one is out or
  // after a short page; a page that fails is asked again by the next end of the list.
  void OnReachEndOf_UserList(UI_Contents_UserList* view);
  void OnReachEndOf_WorldDecorate(UI_Contents_HM_WorldDecorate* view);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_Pick* BuildUnder(platform::GameObject* parent, std::string name);
};

}  // namespace UI
