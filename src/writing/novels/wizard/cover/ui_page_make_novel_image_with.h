#pragma once

#include <memory>
#include <string_view>

#include "writing/novels/wizard/ui_page_novel_choice_step.h"

namespace platform {
class Text;
}

namespace UI {

class UI_Contents_MakeNovel_Image_With;

// The wizard's cover step for a novel with an outside link: the writer's own picture.
class UI_Page_MakeNovel_Image_With : public UI_Page_NovelChoiceStep {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_Image_With";

  UI_Contents_MakeNovel_Image_With* contents = nullptr;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
