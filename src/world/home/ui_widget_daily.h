#pragma once

#include <memory>
#include <string_view>

#include "world/home/abstract_widget.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace UI {

// A world home's attendance widget; until its attendance check comes, it shows its title only. It stores nothing
// in the page record.
class UI_Widget_Daily : public AbstractWidget {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Daily";
  static constexpr platform::Vector2Int kSize{1, 1};

  platform::Image* imgBg = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textCount = nullptr;

  void SetData(std::shared_ptr<const WorldWidgetData> row) override;
  using AbstractWidget::SetData;
  void SetEditMode(bool isEditMode, bool isResetPosition) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
