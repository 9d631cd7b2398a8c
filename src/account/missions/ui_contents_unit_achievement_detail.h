#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "content/tables/data_rows.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// One grade of a ladder: its badge, goal and reward; a grade not reached yet is faded.
class UI_ContentsUnit_Achievement_Detail : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Achievement_Detail";
  static constexpr float kFadedAlpha = 76 / 255.f;

  // From the template.
  platform::CanvasGroup* group = nullptr;
  platform::Image* imgBadge = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtReward = nullptr;

  // achievedKey: the grade key the book has reached (below 1 for none).
  void SetData(const ACHIEVEMENT_DATA& data, int32_t achievedKey);
  int32_t GradeKey() const { return gradeKey_; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  int32_t gradeKey_ = 0;
};

}  // namespace UI
