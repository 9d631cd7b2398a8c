/*
 * Declares the page on which a novel's cover is edited: a choice step page with two more pointers,
 * set while the template is built, to the guide label and the cover chooser.
 */
#pragma once

#include <memory>
#include <string_view>

#include "writing/novels/wizard/ui_page_novel_choice_step.h"

namespace platform {
class Text;
}

namespace UI {

class UI_Contents_Writing_New_Novel;

// A novel's cover edited.
class UI_Page_EditNovel_Image : public UI_Page_NovelChoiceStep {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_EditNovel_Image";

  platform::Text* txtGuide = nullptr;
  UI_Contents_Writing_New_Novel* contents = nullptr;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
