#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "home/abstract_ui_home_tab_contents.h"

namespace UI {

// The With sub-tab: the modules of worlds written together.
class UI_HomeTab_Contents_With : public AbstractUIHomeTabContents {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_With";
  static constexpr int kHomeCategoryKey = 3;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_With* BuildUnder(platform::GameObject* parent, std::string name);
};

}  // namespace UI
