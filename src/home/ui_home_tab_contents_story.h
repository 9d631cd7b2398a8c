#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "home/abstract_ui_home_tab_contents.h"

namespace UI {

// The Story sub-tab in its least form: the story category's module list is loaded like any sub-tab's, and no
// module of it gets a view yet.
class UI_HomeTab_Contents_Story : public AbstractUIHomeTabContents {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_Story";
  static constexpr int kHomeCategoryKey = 6;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_Story* BuildUnder(platform::GameObject* parent, std::string name);
};

}  // namespace UI
