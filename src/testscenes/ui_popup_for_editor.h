#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "app/views/ui_header.h"
#include "platform/scene/game_object.h"

class IWorldWebView;

namespace platform {
class Button;
class InputField;
}  // namespace platform

namespace UI {

// The desktop editor's stand-in popup for a web page's input: an input line and its button, and the World's web
// views it would reach. It only holds them; nothing answers its button.
class UI_Popup_ForEditor : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_ForEditor";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Popup_ForEditor;

  platform::InputField* inpInput = nullptr;
  platform::Button* btnInput = nullptr;
  // Null where the host's World offers no web views.
  IWorldWebView* iWebView = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
