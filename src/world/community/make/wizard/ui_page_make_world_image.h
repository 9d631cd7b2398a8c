/*
 * Declares a step page that pairs a guide text with a contents block; both are plain pointers into
 * the page's object tree and do not own what they point to.
 */
#pragma once

#include <memory>
#include <string_view>

#include "world/community/make/wizard/ui_page_make_world_step.h"

namespace platform {
class Text;
}

namespace UI {

class UI_Contents_Writing_New_World;

// The cover step of the make-world wizard.
class UI_Page_MakeWorld_Image : public UI_Page_MakeWorld_Step {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeWorld_Image";

  platform::Text* txtGuide = nullptr;
  UI_Contents_Writing_New_World* contents = nullptr;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
