/*
 * Declares a unit whose Set fills a title, a slider and a value text and whose Unset empties them
 * again.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/widgets.h"
#include "world/sheets/view/ui_contents_unit_view.h"

namespace UI {

// A labelled value from 0 to 100 on a slider of range 0 to 1.
class UI_ContentsUnit_Character_Slider_View : public UI_ContentsUnit_View {
 public:
  // Also the name BuildTemplate gives the root object.
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Slider_View";

  // The three parts stay null until BuildTemplate or other code fills them in; Set and Unset skip
  // a part that is null.
  platform::Text* txtTitle = nullptr;
  platform::Slider* sldrStat = nullptr;
  platform::Text* txtValue = nullptr;

  void Set(const WorldCharacterComponent& component, const ManageWorldCategoryDetailStateParam& param,
           std::shared_ptr<ActionStream> actions) override;
  void Unset() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
