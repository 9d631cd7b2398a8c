#pragma once

#include <memory>
#include <string_view>

#include "world/home/widgets/abstract_widget.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace UI {

// A navigation icon of a world's home (characters, categories, story list, like, see more, talk, edit mode,
// ranking): the row's sprite and the text of its name.
class UI_Widget_Icon1 : public AbstractWidget {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Icon1";
  static constexpr platform::Vector2Int kSize{1, 1};

  platform::Image* imgIcon = nullptr;
  platform::Text* textLabel = nullptr;

  void SetData(std::shared_ptr<const WorldWidgetData> row) override;
  using AbstractWidget::SetData;
  void SetEditMode(bool isEditMode, bool isResetPosition) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  // The icon parts under a widget root another kind built.
  static void BuildIconParts(platform::GameObject& root, UI_Widget_Icon1& view);
};

}  // namespace UI
