#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// The first-use guide. Its close button hides it; once SetBackKey has been called, so does the back key.
class UI_Popup_Tutorial : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Tutorial";

  platform::Button* btnClose = nullptr;

  void SetBackKey(IGameUI* ui);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine WatchBackKey();

  platform::RoutineHandle backKeyWatch_;
};

}  // namespace UI
