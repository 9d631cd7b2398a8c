#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "world/sheets/character_component_enums.h"

namespace UI {

// A two-sided switch for one MBTI axis: the left side shows until it is tapped, every tap flips the sides and
// reports the axis.
class UI_ContentsUnit_ToggleButton : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_ToggleButton";

  platform::Button* btnRoot = nullptr;
  platform::GameObject* objLeft = nullptr;
  platform::GameObject* objRight = nullptr;
  eMBTI mbtiType = eMBTI::EI;
  std::function<void(eMBTI)> onClick;

  // Keeps the axis, takes the taps and shows the left side.
  void InitToggle(eMBTI type);
  // 0 while the left side shows, 1 otherwise.
  int GetDirection() const;
  // Flips the sides without reporting.
  void ForceClick();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void Flip();
  bool bound_ = false;
};

}  // namespace UI
