/*
 * Declares a media unit that answers the base class's requests for a title and a default picture
 * name from the page last given to Set.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "world/sheets/view/ui_contents_unit_character_media_view.h"

namespace UI {

// One further picture or video of a sheet.
class UI_ContentsUnit_Character_ImageCom_View : public UI_ContentsUnit_Character_Media_View {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_ImageCom_View";

  void Set(const WorldCharacterComponent& component, const ManageWorldCategoryDetailStateParam& param,
           std::shared_ptr<ActionStream> actions) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  std::string DefaultPictureName() const override;
  std::string MediaTitle() const override { return title; }

 private:
  // Copy of the page title taken in Set; it keeps its value until the next Set.
  std::string title;
};

}  // namespace UI
