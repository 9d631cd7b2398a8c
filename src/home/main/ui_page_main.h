#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/states/game_state_param.h"
#include "app/states/state_messages.h"
#include "app/views/ui_base.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

class IWorldUser;
class IGameUGS;
class IWorldFunction;
struct FocusHomeTab;
struct NewNoti_Ack;
struct MyUserInfo_Ack;
struct UserLevelStructure;
struct Http_Ack_Error;

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_MainBottomBar;
class UI_Contents_Modal_Menu;
class UI_Main_Contents_Home;
class UI_Main_Contents_My_Info;
class UI_Main_Contents_Workroom;

// The main page: the hub the app returns to. A top bar (logo, search, store, alarm, settings), the bottom bar
// with its four tabs and the Write button, and one content per tab: Home (0), Workroom (1) and MyPage (3); the AI
// image tab (2) opens its own screen and shows no content here. The alarm button's dot says whether a notice or
// a pending postbox entry waits.
class UI_Page_Main : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Main";
  static constexpr int kHomeTab = 0;
  static constexpr int kWorkroomTab = 1;
  static constexpr int kAIimageTab = 2;
  static constexpr int kMyPageTab = 3;
  static constexpr int kTabCount = 4;
  // Alarm menu entries.
  static constexpr int kAlarmEntry = 0;
  static constexpr int kMailboxEntry = 1;
  // Taps on the cheat button that change nothing yet.
  static constexpr int kCheatTapsBeforeSwitch = 10;

  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Contents_MainBottomBar* bottomBar = nullptr;
  UI_Main_Contents_Home* contentHome = nullptr;
  UI_Main_Contents_Workroom* contentWorkroom = nullptr;
  UI_Main_Contents_My_Info* contentMyInfo = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;
  // The content of each tab; the AI image slot stays empty.
  std::array<platform::GameObject*, kTabCount> objTabContents{};
  // The Workroom's lists are still to be loaded at its next selection.
  bool NeedSetWorkroomData = false;

  // The current main tab; -1 until one is selected.
  int CurrentTabIndex() const { return curTabIndex; }
  bool IsNewNoticeMarkOn() const;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override;
  // What a tab's selection does; the bottom bar calls it.
  void OnClickTab(int index);
  void ForceClick1stTab() { ForceClickTab(kHomeTab); }
  // The bottom bar's tap on the tab, with the same effect.
  void ForceClickTab(int index);
  // Marks the Home tab and selects it.
  void ResetToWritesTab();
  // The MyPage tab reads its profile blocks again.
  void RefreshUserInfoUi();
  // Turns the alarm dot on or off as the notices and the newest postbox entry say.
  void ReqNoticeAlarm();
  void AddUserReport(const std::string& summary, const std::string& description);
  void OnNewNoticeMark(bool on);
  void OnClickAlarmBtn();
  void OnClickModalMenu(int index);
  void OnClickCheat();

  // What the main screen's loading and its messages ask of the Home and MyPage contents.
  platform::Routine LoadFirstHomeTab();
  void InitHomeTab();
  platform::Routine LoadMyInfo();
  // Selects a Home sub-tab (a UI_Main_Contents_Home::eTabIndex) with its tab event.
  void ForceClickHomeTab(int subTabIndex);
  void SetMyInfoNeedRefresh(eRefreshType target);
  // Whether param is what the profile editor leaves when it changed the profile.
  bool IsMyInfoEditUpdate(const AbstractGameStateParam* param) const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focus) override;

 private:
  void FillAlarmMenu();
  void OnNewNoti(const NewNoti_Ack& reply);
  void ReportAlarmError(const Http_Ack_Error& error);
  void OnFocusHomeTab(const FocusHomeTab& message);
  // The MyPage tab's profile, then its level.
  void ReqMyPage();
  void OnMyUserInfo(const MyUserInfo_Ack& info);
  void OnMyUserLevel(const UserLevelStructure& level);
  platform::Routine JobWorkroom();

  IWorldUser* iUser = nullptr;
  IGameUGS* iGameUGS = nullptr;
  IWorldFunction* iFunction = nullptr;
  int curTabIndex = -1;
  int cheatPressCount = 0;
};

}  // namespace UI
