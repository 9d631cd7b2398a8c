/*
 * Declares the home tab that takes its content through seven setter overrides of ModuleHomeTab,
 * and two static builders that make the tab itself. The builders differ in who owns the result.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/feed/tabs/module_home_tab.h"

namespace UI {

// The With sub-tab: the worlds written together, with banners and a centred guide.
class UI_HomeTab_Contents_With : public ModuleHomeTab {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_With";
  // Distinct from the key of the World tab, which is 5, so the two can be told apart.
  static constexpr int kHomeCategoryKey = 3;

  // Banners and the guide carry no hometab_key, unlike the titled lists below, which get one with
  // their data.
  void SetBanners(const std::vector<HomeModuleBannerStructure>& datas) override;
  void SetGuideSimple(const HomeModuleGuideStructure& data) override;
  void SetOriginalWorld(int hometab_key, const std::string& title, const std::string& desc,
                        const std::vector<WorldViewStructure>& datas) override;
  void SetWorldTalk(int hometab_key, const std::string& title, const Home_WorldTalkStructure& data) override;
  void SetWorldDetail_Latest(int hometab_key, const std::string& title, const std::string& desc,
                             const std::vector<HomeModuleWorldDetailStructure>& datas) override;
  void SetWorldStory_Latest(int hometab_key, const std::string& title, const std::string& desc,
                            const std::vector<BookMainStructure>& datas) override;
  void SetBookList(int hometab_key, const std::string& title, const std::string& desc,
                   const std::vector<BookMainStructure>& datas) override;

  // The caller owns the returned tree, while BuildUnder takes the parent first and returns a plain
  // pointer that carries no ownership.
  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_With* BuildUnder(platform::GameObject* parent, std::string name);
};

}  // namespace UI
