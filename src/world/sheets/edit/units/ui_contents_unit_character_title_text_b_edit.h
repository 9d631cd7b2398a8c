#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "world/sheets/edit/units/ui_contents_unit_character_title_text_a_edit.h"

namespace UI {

// The labelled text in its second layout: two boxes, both sized by the growing text input.
class UI_ContentsUnit_Character_TitleTextB_Edit : public UI_ContentsUnit_Character_TitleTextA_Edit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_TitleTextB_Edit";

  platform::RectTransform* rtInptRoot01 = nullptr;
  platform::RectTransform* rtInptRoot02 = nullptr;

  UI_ContentsUnit_Character_TitleTextB_Edit();

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  std::vector<platform::RectTransform*> Boxes() const override { return {rtInptRoot01, rtInptRoot02}; }
};

}  // namespace UI
