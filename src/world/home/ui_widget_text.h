#pragma once

#include <memory>
#include <string_view>

#include "world/home/kept_content_widget.h"

namespace UI {

// A world home's free text; until its editing comes, it shows the stored text and keeps the stored colour, alignment
// and style as read.
class UI_Widget_Text : public KeptContentWidget {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Text";
  static constexpr platform::Vector2Int kSize{2, 1};

  using KeptContentWidget::SetData;
  void SetData(const WidgetSaveData& record) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate() { return BuildKept<UI_Widget_Text>(kTypeName, kSize); }
};

}  // namespace UI
