#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/world_home_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace UI {

class InfinityScrollView;
class ScrollTopChecker;
class UI_Contents_MainMenuBar;
class UI_Contents_Modal_Menu;
class UI_ContentsUnit_Memberlist;
class UI_Popup_Report;

// A world's members: a header cell, the owner, then the members 30 a page in the server's order, each row
// numbered. For the world's owner the page manages them: the header counts the members and leads to the join
// applications, and each member's row has a menu to hand the ownership over or to banish the member. Whether
// a change is allowed is the server's to say; a refusal is shown and the list stays.
class UI_Page_World_Members : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Members";
  static constexpr int kPageSize = 30;
  static constexpr int kMenuGive = 0;
  static constexpr int kMenuOut = 1;
  // The transfer's answer when the chosen member is no longer in the world.
  static constexpr int kErrMemberNotFound = 45;

  // From the template.
  InfinityScrollView* scrollView = nullptr;
  UI_Contents_MainMenuBar* mainTopBar = nullptr;
  ScrollTopChecker* topChecker = nullptr;
  platform::GameObject* objManage = nullptr;
  platform::Button* btnRequestList = nullptr;
  platform::Text* textbtnRequestList = nullptr;
  platform::Text* textMemberCountTitle = nullptr;
  platform::Text* textMemberCount = nullptr;
  platform::GameObject* objViewer = nullptr;
  platform::Text* textMemberCount_Viewer_Title = nullptr;
  platform::Text* textMemberCount_Viewer = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;

  int32_t worldKey = 0;
  std::string worldTitle;
  int32_t world_type_for_GA = 0;
  bool isManage = false;
  // After the first page only an empty one ends the list.
  Pager pager{{.pageSize = kPageSize, .end = Pager::eEnd::EmptyPage}};
  int32_t memberCount = 0;

  // Raised after a completed ownership transfer: the state leaves the screen.
  std::function<void()> onTransferred;

  UI_Contents_MainMenuBar* TopBar() const { return mainTopBar; }
  // The banish form while it is open.
  UI_Popup_Report* PopupWithdraw() const;
  // The row whose menu was opened, while it lives.
  UI_ContentsUnit_Memberlist* SelectedUnit() const;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // The first page: replaces every row.
  void SetData(bool isManage, const WorldMembers_Ack& data, int32_t worldKey, int32_t world_type_for_GA);
  void Clear();
  void CompleteReload();
  void ScrollToTop() override;

  void OnAddMemberUnit(platform::GameObject& obj);
  void OnClickMenu(UI_ContentsUnit_Memberlist& unit, float position_x, float position_y);
  void OnClickModalMenu(int index);
  void OnClickTransfer();
  void OnClickBanish();
  void OnClickPortrait(UI_ContentsUnit_Memberlist& unit);
  void OnClickRequestList();
  void OnReachEndOfScroll();

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  TapLatch transferLatch_;
  platform::Routine NextPage(Pager::Ticket ticket);
  platform::Routine Transfer(int32_t targetUserKey);
  // Slides the banish form out, then destroys it.
  platform::Routine CloseWithdraw();
  void OnForceBanish(int32_t worldUserKey);
  void ShowMemberCount();

  bool isClosingWithdraw = false;
  platform::ObjectRef popupWithdraw;
  platform::ObjectRef selectedUnit;
};

}  // namespace UI
