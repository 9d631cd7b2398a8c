#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGameUI;

namespace UI {

// The title bar of full-screen popups and deep pages: a title and a close button.
class UI_Contents_TotalDepthMenu : public platform::Component {
 public:
  platform::Text* txtLeftTitle = nullptr;
  // The centred title and the icon title group; a bar may carry neither.
  platform::Text* txtCenterTitle = nullptr;
  platform::GameObject* objIconTitle = nullptr;
  platform::Button* btnClose = nullptr;
  // Needed for icon titles.
  IGameUI* iUI = nullptr;
  // Raised by the close button; nothing happens while it is unset.
  std::function<void()> onClose;

  void Initialize(IGameUI* ui) { iUI = ui; }
  void SetData_LeftTextTitleOnly(const std::string& title, bool isShowCloseBtn);

 protected:
  void Awake() override;
};

}  // namespace UI
