#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/widgets.h"
#include "world/sheets/ui_contents_unit_view.h"

namespace UI {

// A labelled text: the text is pair 0, the label pair 1.
class UI_ContentsUnit_Character_TitleTextA_View : public UI_ContentsUnit_View {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_TitleTextA_View";

  platform::Text* txtContents = nullptr;
  platform::Text* txtTitle = nullptr;

  void Set(const WorldCharacterComponent& component, const ManageWorldCategoryDetailStateParam& param,
           std::shared_ptr<ActionStream> actions) override;
  void Unset() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  // The template of the given name; B's layout is its own.
  template <class View>
  static std::unique_ptr<platform::GameObject> BuildLabelledTemplate(bool titleAbove);
};

}  // namespace UI
