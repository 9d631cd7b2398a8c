#pragma once

#include <memory>
#include <string_view>

#include "world/community/make/wizard/ui_page_make_world_step.h"

namespace UI {

class UI_Contents_MakeWorld_Introduce;

// The introduction step of the make-world wizard; its next button completes the wizard.
class UI_Page_MakeWorld_Introduce : public UI_Page_MakeWorld_Step {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeWorld_Introduce";

  UI_Contents_MakeWorld_Introduce* contents = nullptr;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
