#pragma once

#include <memory>
#include <string_view>

#include "app/views/template_parts.h"
#include "platform/scene/widgets.h"
#include "world/sheets/view/ui_contents_unit_view.h"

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
  // The template of a labelled view: the label above the text, or before it on the same line.
  template <class View>
  static std::unique_ptr<platform::GameObject> BuildLabelledTemplate(bool titleAbove);

  static constexpr platform::Vector2 kSize{720, 240};
};

template <class View>
inline std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_TitleTextA_View::BuildLabelledTemplate(
    bool titleAbove) {
  auto root = std::make_unique<platform::GameObject>(std::string(View::kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<View>();
  const float row = kSize.y / 4;
  view->txtTitle = parts::Label("TxtTitle", root.get(), {0, titleAbove ? row : 0});
  view->txtContents = parts::Label("TxtContents", root.get(), {0, titleAbove ? -row : 0});
  if (!titleAbove) view->txtTitle->transform().anchoredPosition = {-kSize.x / 4, 0};
  return root;
}

}  // namespace UI
