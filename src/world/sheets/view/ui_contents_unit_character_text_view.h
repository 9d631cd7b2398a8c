#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/widgets.h"
#include "world/sheets/view/ui_contents_unit_view.h"

namespace UI {

// A free text; without contents, the page's own text.
class UI_ContentsUnit_Character_Text_View : public UI_ContentsUnit_View {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Text_View";

  // Filled in by BuildTemplate; Set and Unset pass over it when it is null.
  platform::Text* txtContents = nullptr;

  void Set(const WorldCharacterComponent& component, const ManageWorldCategoryDetailStateParam& param,
           std::shared_ptr<ActionStream> actions) override;
  void Unset() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
