#pragma once

#include <memory>
#include <string_view>

#include "world/home/widgets/abstract_widget.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace UI {

// The world's visitors today or in total, in short form.
class UI_Widget_Visit : public AbstractWidget {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Visit";
  static constexpr platform::Vector2Int kSize{1, 1};

  platform::Image* imgBg = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textCount = nullptr;

  void SetData(std::shared_ptr<const WorldWidgetData> row) override;
  using AbstractWidget::SetData;
  void SetEditMode(bool isEditMode, bool isResetPosition) override;
  void SetVisitorCounts(int32_t today, int32_t total) override;
  // As the editor's preview a tap does nothing.
  void OnClickPreview(UI_Popup_Widget&) override {}
  void SetCount(int count);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
