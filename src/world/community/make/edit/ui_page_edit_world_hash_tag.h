#pragma once

#include <memory>
#include <string_view>

#include "world/community/make/edit/ui_page_edit_world_step.h"

namespace UI {

class UI_Contents_MakeWorld_HashTag;

// The edit-world step page of the world's hashtags.
class UI_Page_EditWorld_HashTag : public UI_Page_EditWorld_Step {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_EditWorld_HashTag";

  UI_Contents_MakeWorld_HashTag* hashTagContents = nullptr;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
