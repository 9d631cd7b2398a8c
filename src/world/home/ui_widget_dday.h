#pragma once

#include <memory>
#include <string_view>

#include "world/home/abstract_widget.h"
#include "world/home/kept_widget_content.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace UI {

// A world home's D-day counter; until its counter comes, it shows the stored title and keeps the stored date and flag
// as read.
class UI_Widget_Dday : public AbstractWidget {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Dday";
  static constexpr platform::Vector2Int kSize{2, 1};

  platform::Image* imgBg = nullptr;
  platform::Text* textMain = nullptr;
  platform::CanvasGroup* hitSwitch = nullptr;

  void SetData(std::shared_ptr<const WorldWidgetData> row) override;
  void SetData(const WidgetSaveData& record) override;
  void SetEditMode(bool isEditMode, bool isResetPosition) override;
  WidgetSaveData ToWidgetSaveData() const override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  KeptWidgetContent kept;
};

}  // namespace UI
