#pragma once

#include <memory>
#include <string_view>

#include "world/community/make/wizard/ui_page_make_world_step.h"

namespace UI {

class UI_Contents_MakeWorld_Name;

// The name step of the make-world wizard.
class UI_Page_MakeWorld_Name : public UI_Page_MakeWorld_Step {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeWorld_Name";

  UI_Contents_MakeWorld_Name* contents = nullptr;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
