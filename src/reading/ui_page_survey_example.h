#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_Contents_TotalDepthMenu;

// The example of the reader survey, over the survey; its close button hides and destroys it.
class UI_Page_Survey_Example : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Survey_Example";
  static constexpr float kTweenSeconds = 0.25f;

  UI_Contents_TotalDepthMenu* uiTop = nullptr;

  void Show() override;
  void Hide() override;
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  bool closing_ = false;
};

}  // namespace UI
