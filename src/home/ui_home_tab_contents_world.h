#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "home/abstract_ui_home_tab_contents.h"

namespace UI {

// The World sub-tab: the world rankings and lists.
class UI_HomeTab_Contents_World : public AbstractUIHomeTabContents {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_World";
  static constexpr int kHomeCategoryKey = 5;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_World* BuildUnder(platform::GameObject* parent, std::string name);
};

}  // namespace UI
