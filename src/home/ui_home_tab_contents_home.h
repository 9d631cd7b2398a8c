#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "home/abstract_ui_home_tab_contents.h"

namespace UI {

// The Home sub-tab: the home category's modules, loaded in batches while the reader scrolls.
class UI_HomeTab_Contents_Home : public AbstractUIHomeTabContents {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_Home";
  static constexpr int kHomeCategoryKey = 1;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_Home* BuildUnder(platform::GameObject* parent, std::string name);
};

}  // namespace UI
