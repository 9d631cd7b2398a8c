#pragma once

#include <memory>
#include <string_view>

#include "world/home/ui_contents_unit_widget_item.h"

namespace UI {

// A small editor cell: the thumbnail cell with a caption under it, the row's name or nothing for a package's item.
class UI_ContentsUnit_WidgetItem_Small : public UI_ContentsUnit_WidgetItem {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_WidgetItem_Small";

  platform::Text* txtInfo = nullptr;

  using UI_ContentsUnit_WidgetItem::SetData;
  void SetData(std::shared_ptr<WorldWidgetData> row) override;
  // One item of a package (the package detail): its catalogue row's thumbnail, no badge, no caption.
  void SetData(const SubItemStructure& sub);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
