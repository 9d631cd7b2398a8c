#pragma once

#include <memory>
#include <string_view>

#include "world/sheets/view/ui_contents_unit_character_titletexta_view.h"

namespace UI {

// The labelled text in its second layout; it behaves as the first.
class UI_ContentsUnit_Character_TitleTextB_View : public UI_ContentsUnit_Character_TitleTextA_View {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_TitleTextB_View";

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
