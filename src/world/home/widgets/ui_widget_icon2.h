#pragma once

#include <memory>
#include <string_view>

#include "world/home/widgets/ui_widget_icon1.h"

namespace UI {

// An icon with a count beside it; the like icon shows the world's like state and count.
class UI_Widget_Icon2 : public UI_Widget_Icon1 {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Icon2";

  platform::GameObject* objLike = nullptr;
  platform::Image* imgLikeOn = nullptr;
  platform::Image* imgLikeOff = nullptr;
  platform::Text* textLikeCount = nullptr;
  platform::Text* textCount = nullptr;

  void SetData(std::shared_ptr<const WorldWidgetData> row) override;
  using AbstractWidget::SetData;
  void SetLike(bool isLike, int count) override;
  void SetSeeMoreCount(int count);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
