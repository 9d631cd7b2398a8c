#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/feed/tabs/module_home_tab.h"

namespace UI {

// The World sub-tab: lists of worlds, each paging on its own.
class UI_HomeTab_Contents_World : public ModuleHomeTab {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_World";
  static constexpr int kHomeCategoryKey = 5;

  void SetWorldList(int hometab_key, const std::string& title, const std::vector<WorldViewStructure>& datas) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_World* BuildUnder(platform::GameObject* parent, std::string name);
};

}  // namespace UI
