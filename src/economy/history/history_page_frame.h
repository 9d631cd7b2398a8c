#pragma once

#include <functional>
#include <string>

#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"

namespace platform {
class Text;
}

namespace UI {

class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;

// What the coin and energy history pages share above their lists: the top bar, the charge/spend tabs below it
// and the notice line under the tabs.
struct HistoryPageFrame {
  static constexpr float kTopBarHeight = 140;
  static constexpr float kTabBarHeight = 96;
  static constexpr float kNoticeHeight = 80;
  // Where the lists start.
  static constexpr float kListTop = kTopBarHeight + kTabBarHeight + kNoticeHeight;

  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  platform::Text* txtNotice = nullptr;

  // Built over root after its lists, so the bars stay on top.
  static HistoryPageFrame Build(platform::GameObject* root);
  // The back button and title, the tab names; a title tap and a tab tap go to the page while it lives.
  static void Bind(UI_Contents_MainMenuBar* topBar, UI_Common_Tab_Bar* tabBar, const std::string& titleKey,
                   platform::OwnerRef owner, std::function<void()> onClickTop,
                   std::function<void(int, int, std::function<void()>)> onClickTab);
};

}  // namespace UI
