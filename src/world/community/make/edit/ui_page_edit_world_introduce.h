#pragma once

#include <memory>
#include <string_view>

#include "world/community/make/edit/ui_page_edit_world_step.h"

namespace UI {

class UI_Contents_MakeWorld_Introduce;

// The edit-world step page of the world's introduction.
class UI_Page_EditWorld_Introduce : public UI_Page_EditWorld_Step {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_EditWorld_Introduce";

  UI_Contents_MakeWorld_Introduce* introContents = nullptr;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
