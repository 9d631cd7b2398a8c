#pragma once

#include <memory>
#include <string_view>

#include "app/popups/ui_popup_common.h"

namespace UI {

// Asks the reader for a chapter's stars on a slider; a rating is never below one star.
class UI_Popup_Star : public UI_Popup_Common {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Star";
  static constexpr float kMinStars = 1;
  static constexpr float kMaxStars = 5;
  // The bar moves in half stars.
  static constexpr float kStep = 0.5f;

  platform::Slider* sldStar = nullptr;

  // The bar's value; one star at the least, even before the bar has been snapped back.
  float Value() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  // A bar moved below one star goes back to one.
  void Update() override;
};

}  // namespace UI
