#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGameUI;

namespace UI {

// The title bar of full-screen popups and deep pages: a left, centred or icon title, a close
// button and a top strip.
class UI_Contents_TotalDepthMenu : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_TotalDepthMenu";

  platform::Text* txtLeftTitle = nullptr;
  platform::Text* txtCenterTitle = nullptr;
  platform::GameObject* objIconTitle = nullptr;
  platform::Image* imgIconTitle = nullptr;
  platform::GameObject* objMessageIcon = nullptr;
  platform::Text* txtIconTitle = nullptr;
  platform::Button* btnClose = nullptr;
  platform::Button* btnTop = nullptr;
  // Needed for icon titles.
  IGameUI* iUI = nullptr;
  // Raised by the close button and the top strip; nothing happens while unset.
  std::function<void()> onClose;
  std::function<void()> onClickTop;

  void Initialize(IGameUI* ui) { iUI = ui; }
  void SetData_LeftTextTitleOnly(const std::string& title, bool isShowCloseBtn);
  // The close button keeps its visibility.
  void SetData_CenterTextTitleOnly(const std::string& title);
  // The icon image and the message icon keep their visibility.
  void SetData_TextWithIcon(const std::string& title, const std::string& spriteName);
  void SetData_TextWithMessageIcon(const std::string& title);
  // Web-view pages place their web view below the bar.
  float TopBarHeight() const;

  // The bar's tree, detached; page templates adopt it.
  static std::unique_ptr<platform::GameObject> BuildTemplate();
  // Builds the bar under parent (named `name`) and returns it; none without a parent.
  static UI_Contents_TotalDepthMenu* BuildUnder(platform::GameObject* parent,
                                                std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
};

}  // namespace UI
