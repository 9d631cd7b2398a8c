/*
 * Varies the main picture's unit by its sub line and default picture; binding, picking and
 * playback are inherited.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_image_com_edit.h"

#include "platform/scene/game_object.h"
#include "platform/text/format.h"

namespace UI {

std::string UI_ContentsUnit_Character_ImageCom_Edit::DefaultPictureName() const {
  // The character category adds "_1" to the base name; other categories share the base unit's
  // picture.
  if (category == kCharacterCategory) return platform::text::Format("world_setup_{0}_1", category);
  return UI_ContentsUnit_Character_Image_Edit::DefaultPictureName();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_ImageCom_Edit::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  BuildParts(*root, *root->AddComponent<UI_ContentsUnit_Character_ImageCom_Edit>());
  return root;
}

}  // namespace UI
