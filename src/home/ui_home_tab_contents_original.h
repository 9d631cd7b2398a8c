#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "home/abstract_ui_home_tab_contents.h"

namespace UI {

// The Original sub-tab: the original worlds' modules.
class UI_HomeTab_Contents_Original : public AbstractUIHomeTabContents {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_Original";
  static constexpr int kHomeCategoryKey = 2;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_Original* BuildUnder(platform::GameObject* parent, std::string name);
};

}  // namespace UI
