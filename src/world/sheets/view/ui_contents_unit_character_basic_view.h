#pragma once

#include <memory>
#include <string_view>

#include "world/sheets/view/ui_contents_unit_character_media_view.h"

namespace UI {

// One unit for a sheet's picture, name, age and height, and word: the popup gives it every component of those
// types, and their texts add up. The word hides the block overlays only when it comes after the last picture;
// the overlays then follow the page's block_type again.
class UI_ContentsUnit_Character_Basic_View : public UI_ContentsUnit_Character_Media_View {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Basic_View";

  platform::GameObject* goAgeHeight = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtAge = nullptr;
  platform::Text* txtAgeNum = nullptr;
  platform::Text* txtHeight = nullptr;
  platform::Text* txtHeightNum = nullptr;
  platform::Text* txtComment = nullptr;

  void InitAfterCreation(IGameUI* ui) override;
  void Set(const WorldCharacterComponent& component, const ManageWorldCategoryDetailStateParam& param,
           std::shared_ptr<ActionStream> actions) override;
  void Unset() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  std::string MediaTitle() const override;
};

}  // namespace UI
