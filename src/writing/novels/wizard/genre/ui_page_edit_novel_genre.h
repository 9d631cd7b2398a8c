/*
 * Declares the page for editing a novel's genres, built on the choice-step base.
 */
#pragma once

#include <memory>
#include <string_view>

#include "writing/novels/wizard/ui_page_novel_choice_step.h"

namespace platform {
class Text;
}

namespace UI {

// A forward declaration is enough here, since the page holds just a pointer.
class UI_Contents_MakeNovel_Genre;

// A novel's genres edited.
class UI_Page_EditNovel_Genre : public UI_Page_NovelChoiceStep {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_EditNovel_Genre";

  UI_Contents_MakeNovel_Genre* contents = nullptr;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
