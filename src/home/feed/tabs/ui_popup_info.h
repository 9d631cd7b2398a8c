#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "app/views/ui_header.h"
#include "platform/scene/game_object.h"

namespace platform {
class Text;
}

namespace UI {

class UI_Contents_TotalDepthMenu;

// A popup of one text with a title bar; the close button and the back key (while it is the front popup) close
// it with its reverse tween.
class UI_Popup_Info : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Info";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Popup_Info;

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  platform::Text* txtContents = nullptr;

  void SetData(const std::string& contents);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::Routine Close();
  bool closing_ = false;
};

}  // namespace UI
