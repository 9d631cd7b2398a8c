#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "world/sheets/edit/units/ui_contents_unit_character_image_edit.h"

namespace UI {

// The edit unit of a further picture or video: the main picture's unit with its own sub line, and on a character
// sheet its own default picture.
class UI_ContentsUnit_Character_ImageCom_Edit : public UI_ContentsUnit_Character_Image_Edit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_ImageCom_Edit";

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  std::string DefaultPictureName() const override;
  const char* FirstSubKey() const override { return "Component_Media_Text_06"; }
};

}  // namespace UI
