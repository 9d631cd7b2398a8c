#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// The approve and refuse bar under a page that waits for review; the popup subscribes to its two buttons.
class UI_ContentsUnit_Character_Approval_View : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Approval_View";

  platform::Button* btnApproval = nullptr;
  platform::Button* btnCancel = nullptr;
  platform::Text* txtApproval = nullptr;
  platform::Text* txtCancel = nullptr;

  platform::Button* BtnApproval() const { return btnApproval; }
  platform::Button* BtnCancel() const { return btnCancel; }

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
