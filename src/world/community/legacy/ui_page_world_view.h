/*
 * Declares a page whose state sits in public fields that its screen and its tests read directly.
 * SetData stores one world's record and derives the flags and texts from it, and the section
 * setters then fill the previews. The OnClick methods work on that stored state, so SetData has to
 * come before them. Leaving, deleting and opening the writing wizard run as routines behind
 * latches.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/states/world_join_message.h"
#include "app/views/ui_base.h"
#include "kit/world/world_category_detail_top_scroll_data.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_list_messages.h"
#include "net/messages/world_talk_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class ImageAspectRatioFitter;
class IWorldFunction;
class IWorldUser;

namespace platform {
class ScrollRect;
}

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_Modal_Menu;
class UI_Contents_Original_World_View;
class UI_ContentsUnit_Discuss;
class UI_WorldPage_Category;
class UI_WorldPage_MemberRank;
class UI_WorldPage_Novel;
class UI_WorldPage_TALK;

// The older one-page view of a world: its head, the weekly ranks, talk, category and novel previews, the join or
// write button, the menu of the viewer's role and the main tabs. The screen that shows it hands it its data.
class UI_Page_World_View : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_View";
  static constexpr float BOTTOM_BUTTON_HEIGHT = 60;
  static constexpr float BOTTOM_BUTTON_TEXT_GAP = 0;
  static constexpr platform::Color kJoinColor{67.f / 255, 45.f / 255, 241.f / 255, 230.f / 255};
  static constexpr platform::Color kJoinDisabledColor{195.f / 255, 195.f / 255, 195.f / 255, 230.f / 255};
  // Sizes both tab arrays and bounds the loops over them. The template gives a tab 192 of a 960
  // width, so another count also needs other widths and offsets.
  static constexpr int kTabCount = 5;
  static constexpr int kTalkCmd = 9;
  static constexpr int kLogoMaxSize = 256;
  // The number put in is the world key.
  static constexpr const char* kShareLinkFormat = "world_key%7C{0}";
  static constexpr float kToastSeconds = 2;

  // Plain pointers set by BuildTemplate. The methods test them before use, so a page lacking a
  // part still works with the rest.
  platform::ScrollRect* scroll = nullptr;
  UI_Contents_MainMenuBar* topBar = nullptr;
  std::array<platform::Button*, kTabCount> btnTabs{};
  std::array<platform::GameObject*, kTabCount> objTabOn{};
  UI_Contents_Original_World_View* header = nullptr;
  platform::GameObject* objContractLogo = nullptr;
  platform::RawImage* imgContractLogo = nullptr;
  ImageAspectRatioFitter* fitterContractLogo = nullptr;
  UI_WorldPage_MemberRank* memberRank = nullptr;
  UI_WorldPage_TALK* talk = nullptr;
  UI_WorldPage_Category* category = nullptr;
  UI_WorldPage_Novel* novel = nullptr;
  platform::Button* btnJoin = nullptr;
  platform::Image* imgJoin = nullptr;
  platform::Text* txtJoin = nullptr;
  platform::Button* btnWrite = nullptr;
  platform::Text* txtWrite = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;

  int worldKey = 0;
  WorldViewHomeStructure data;
  std::vector<WorldTagStructure> tagData;
  // Not part of the record: it changes through SetRole and stays as it is when SetData brings
  // another world.
  eWorldRole worldRole = eWorldRole::Not_Joined;
  bool isOriginalWorld = false;
  bool isContractUser = false;
  // True for original and contract worlds alike. Such worlds offer no report row, and their
  // visitors see no menu button.
  bool isOriginalWorldType = false;
  bool isPersonalWorld = false;
  // True when the record's nickname is the user's own, whatever worldRole says.
  bool isOwner = false;
  bool hasNovel = false;
  std::string ownerName;
  std::string worldTitle;
  std::string worldContent;
  std::string imgUrl;
  // No tab at first, so a first tap on any of them goes through.
  int curTabIndex = -1;
  // Set by a tab tap and cleared by SetData or RefreshUi; taps in between are dropped.
  bool isProcessingTab = false;

  // 2 official, 3 contract, 0 personal, else 1.
  int GetWorlType_ForGA() const;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Call SetRole first, since the menu and bottom buttons are built in here from the role.
  // SetTalkData comes after, as it uses the owner name stored here.
  void SetData(int worldKey, const WorldViewHomeStructure& data, const std::vector<WorldTagStructure>& tagData);
  void SetRole(eWorldRole role, bool isRefresh);
  void SetJoinState(bool isStandby);
  void RefreshUi(WorldJoinMessage::eResult result);
  void CompleteReload() {}
  void SetTalkData(const std::vector<WorldCommentStructure>& posts);
  void SetCategoryData(const std::vector<WorldCategoryDetailTopScrollData>& categories, IGameUI* iUI,
                       std::function<void()> onClickSeeMore);
  void SetNovelData(const std::vector<BookMainStructure>& books);
  // None hides the section.
  void SetWeeklyRankData(const std::vector<WorldMemberRankStructure>* ranks);
  // The pull-to-refresh: asks the screens for the world again.
  bool OnPullToRefresh();

  void OnClickUserPortrait(const std::string& nickName);
  void OnClickReport(UI_ContentsUnit_Discuss* cell);
  void OnClickReport();
  void OnClickEdit();
  void OnClickManageDetail();
  void OnClickManageMember();
  void OnClickShare();
  void OnClickDelete();
  void OnClickWithdraw();
  // The join button passes isOriginalWorldType for the first argument, so a contract world is sent
  // as original too.
  void OnClickRequestJoin(bool isOriginalWorld, const std::string& worldTitle);
  void OnClickWrite();
  void OnClickTab(int index, int callbackType);
  void OnClickModalMenu(int index);
  // What the menu rows run, in row order.
  const std::vector<std::function<void()>>& MenuActions() const { return menuActions_; }
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Leaving and deleting the world: one request out at a time.
  TapLatch leaveOrDeleteLatch_;
  void BuildMenu();
  void ShowContractLogo();
  bool SignedInOrLogin();
  void SendRefreshWorld();
  // The novel wizard for this world, once at a time.
  UI::TapLatch writeLatch_;
  platform::Routine WithdrawImpl();
  platform::Routine DeleteImpl();

  // Borrowed from the game in InitAfterCreation and null before that or without a game.
  IWorldUser* iUser_ = nullptr;
  IWorldFunction* iFunction_ = nullptr;
  WebPicture logo_;
  // Index i belongs to row i of the modal menu; BuildMenu refills both together.
  std::vector<std::function<void()>> menuActions_;
};

}  // namespace UI
