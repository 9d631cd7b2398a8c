#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_MainMenuBar;

// A list of novels; a world's list offers its members to create one there.
class UI_Page_Novel_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Novel_List";

  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  platform::Button* btnCreate = nullptr;

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
