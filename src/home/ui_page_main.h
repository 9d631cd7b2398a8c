#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_Contents_MainMenuBar;

// The main page: the hub the app returns to. It keeps the current main tab (0 Home, 1 Workroom, 2 AI image,
// 3 MyPage) and the workroom's tab, and shows the top bar's new-notice mark, which the push agent drives while
// the page exists.
class UI_Page_Main : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Main";
  static constexpr int kWorkroomTab = 1;

  UI_Contents_MainMenuBar* topBar = nullptr;
  // The top bar's new-notice dot.
  platform::GameObject* objNewNoticeMark = nullptr;

  // The current main tab; -1 until one is selected.
  int CurrentTabIndex() const { return curTabIndex; }
  // The workroom's own tab, as the last request to open the workroom left it.
  int WorkroomTabIndex() const { return workroomTabIndex; }
  bool IsNewNoticeMarkOn() const { return objNewNoticeMark && objNewNoticeMark->activeSelf(); }

  // Selects a main tab as a tap on it would.
  void ForceClickTab(int index);
  void ForceClick1stTab() { ForceClickTab(0); }
  // Selects the workroom tab and, inside it, the given tab.
  void OpenWorkroom(int tabIndex);
  void OnNewNoticeMark(bool on);

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int curTabIndex = -1;
  int workroomTabIndex = 0;
};

}  // namespace UI
