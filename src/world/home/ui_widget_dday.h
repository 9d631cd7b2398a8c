#pragma once

#include <memory>
#include <string_view>

#include "world/home/kept_content_widget.h"

namespace UI {

// A world home's D-day counter; until its counter comes, it shows the stored title and keeps the stored date and flag
// as read.
class UI_Widget_Dday : public KeptContentWidget {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Dday";
  static constexpr platform::Vector2Int kSize{2, 1};

  using KeptContentWidget::SetData;
  void SetData(const WidgetSaveData& record) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate() { return BuildKept<UI_Widget_Dday>(kTypeName, kSize); }
};

}  // namespace UI
