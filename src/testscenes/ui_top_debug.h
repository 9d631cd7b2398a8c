#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"

namespace platform {
class Text;
class Button;
}  // namespace platform

namespace UI {

// The debug overlay of the top layer: the frame rate, three memory figures and a stop button that closes it.
class UI_Top_Debug : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Top_Debug";

  platform::Text* txtFPS = nullptr;
  platform::Text* txtMemory = nullptr;
  platform::Button* btnStop = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void Hide() override;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void Update() override;

  // One builder for every frame's memory line, cleared after each.
  std::string sb;
  std::string rm, am, urm;
};

}  // namespace UI
