#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "home/abstract_ui_home_tab_contents.h"

namespace UI {

// The Pick sub-tab: the editors' picks of worlds and writers.
class UI_HomeTab_Contents_Pick : public AbstractUIHomeTabContents {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_Pick";
  static constexpr int kHomeCategoryKey = 4;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_Pick* BuildUnder(platform::GameObject* parent, std::string name);
};

}  // namespace UI
