#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/views/ui_base.h"
#include "kit/main/workroom_screens.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/world_list_messages.h"
#include "net/messages/world_page_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/widgets.h"

class CustomScrollRect;

namespace UI {

class InfinityScrollView;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;
class UI_Contents_Modal_Menu;
class UI_Contents_OtherUser_Info;
class UI_ContentsUnit_Workroom_WorldList;

// A user's profile page: a header, then three tabs (worlds, world-building pages, novels), each scrolling with its
// own header and tab bar at its top; a sticky tab bar shows once the header has scrolled away. The page pages its
// two long lists itself, one request at a time; a page or a sort the server refuses changes nothing.
class UI_Page_OtherUser_Info : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_OtherUser_Info";
  static constexpr int kTabCount = 3;
  static constexpr int TAB_WORLD = 0;
  static constexpr int TAB_WORLD_CATEGORY = 1;
  static constexpr int TAB_NOVEL = 2;
  // The fixed cells at the top of each list: its header, its tab bar and one more (the sort bar, or a spacer).
  static constexpr int kFixedCells = 3;
  static constexpr int kNovelPageSize = 30;
  static constexpr int kCategoryPageSize = 20;
  static constexpr int kWorldListOtherOwner = 2;
  static constexpr int kWorldListOtherJoin = 3;

  struct sTabContents {
    platform::GameObject* objContent = nullptr;
    UI_Contents_OtherUser_Info* contentsUserInfo = nullptr;
    UI_Common_Tab_Bar* tabBar = nullptr;
  };

  UI_Contents_MainMenuBar* topBar = nullptr;
  std::array<sTabContents, kTabCount> tabContents;
  UI_ContentsUnit_Workroom_WorldList* ownerWorldList = nullptr;
  UI_ContentsUnit_Workroom_WorldList* memberWorldList = nullptr;
  CustomScrollRect* scrollWorld = nullptr;
  InfinityScrollView* scrollWorldCategory = nullptr;
  InfinityScrollView* scrollNovel = nullptr;
  UI_Common_Tab_Bar* categoryTabBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  platform::GameObject* objEmpty_Category = nullptr;
  platform::Text* textEmpty_Category = nullptr;
  platform::GameObject* objEmpty_Novel = nullptr;
  platform::Text* textEmpty_Novel = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;

  int32_t user_key = 0;
  std::string nickName;
  int curPage_Novel = 1;
  bool isEndOfData_Novel = false;
  bool isCommunicating_Novel = false;
  bool isSetupData = false;
  int curPage_Category = 1;
  bool isEndOfData_Category = false;
  bool isCommunicating_Category = false;
  eListSortType sortType = eListSortType::Create;
  int TabIndex = TAB_WORLD;
  float TOP_CONTENT_HEIGHT = 284;

  void InitAfterCreation(IGameUI* ui) override;
  void SetData_UserInfo(const MyUserInfo_Ack& info);
  void SetData_WorldMakeList(const std::vector<WorldViewStructure>& worlds);
  void SetData_WorldViewList(const std::vector<WorldViewStructure>& worlds);
  void SetData_WorldCategory(const std::vector<HomeModuleWorldDetailStructure>& records);
  void SetData_Novel(const std::string& nick, const std::vector<BookStructure>& books);
  void ActiveAllScroll(bool active);
  void TabBarInitIndex();
  void ChangeCommentCount(int32_t key, int change);
  void ChangeLike(int32_t key, bool isLike, int count);
  void OnClickTab(int index);
  void OnClickSort(int index);
  void OnReachEndOfCategory();
  void OnReachEndOfNovel();
  void OnClickMenu(int index);
  bool IsStickyBarShown() const;
  // The profile is the signed-in user's own.
  bool IsMine() const;
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // The row record of the world-building page with that key; none when the list holds none.
  std::shared_ptr<HomeModuleWorldDetailStructure> FindPage(int32_t key) const;
  std::vector<CellRow> BeginRows(InfinityScrollView* list, platform::GameObject* empty);
  platform::Routine JobCategoryPage(int page, eListSortType sort, bool replace);
  platform::Routine JobNovelPage(int page);
  platform::Routine JobOpenBook(int32_t bookKey);
  void OnAddCategoryCell(platform::GameObject& cell);
  void OnAddNovelCell(platform::GameObject& cell);
  void UpdateStickyBar();

  WorkroomScreens worldScreens_;
  // Counts the list fillings, so that a page asked for an earlier filling is dropped.
  int categoryEpoch_ = 0;
  int novelEpoch_ = 0;
  bool bookOpening_ = false;
};

}  // namespace UI
