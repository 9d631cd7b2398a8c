#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/lists/cell_data_container.h"
#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGame;
class IWorldUser;

namespace UI {

class InfinityScrollView;
class UI_Common_Tab_Bar;
class UI_Contents_My_Info;

// The MyPage tab of the main page: three lists (recently read, bookmarks, favourites), each scrolling with its
// own copy of the profile block and the tab bar at its top, and one sticky tab bar that shows once the profile
// block has scrolled away. The bookmark list groups bookmarks under their books and unfolds a book's chapter
// bookmarks in place. A list's first rows are fixed rows of the view; each takes one placeholder row.
class UI_Main_Contents_My_Info : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Main_Contents_My_Info";
  static constexpr int TAB_INDEX_RECENT_NOVEL = 0;
  static constexpr int TAB_INDEX_BOOKMARK = 1;
  static constexpr int TAB_INDEX_FAVORITE = 2;
  static constexpr int kTabCount = 3;
  static constexpr int kPageSize = 30;
  static constexpr float kScrollSpeed = 100;

  struct sTabContents {
    InfinityScrollView* scrollView = nullptr;
    UI_Contents_My_Info* contentsMyInfo = nullptr;
    UI_Common_Tab_Bar* tabBar = nullptr;
    platform::GameObject* objAdBanner = nullptr;
    platform::GameObject* objAdBlank = nullptr;
  };

  std::array<sTabContents, kTabCount> tabContents;
  platform::GameObject* objEmpty_Recent = nullptr;
  platform::GameObject* objEmpty_Bookmark = nullptr;
  platform::GameObject* objEmpty_Favorite = nullptr;
  platform::Text* textEmpty_Recent = nullptr;
  platform::Text* textEmpty_Bookmark = nullptr;
  platform::Text* textEmpty_Favorite = nullptr;
  // Shown over the lists once the current list's profile block has scrolled away.
  UI_Common_Tab_Bar* tabBar = nullptr;

  int TabIndex = TAB_INDEX_RECENT_NOVEL;
  // Set by the main state to have a list loaded again the next time it is shown.
  bool NeedRefresh_RecentNovels = false;
  bool NeedRefresh_Bookmark = true;
  bool NeedRefresh_Favorite = true;
  // Scrolled past this, the sticky tab bar shows; the height of list 0's profile block once created.
  float TOP_CONTENT_HEIGHT = 284;

  void Initialize(IGame* game);
  // The first load of the recent list, run by the main state's loading routine; ends with list 0 selected.
  platform::Routine SetAllTabContentsImpl();
  // The tab event of all four tab bars; only index is used.
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  void SetData(const MyUserInfo_Ack& info);
  void SetLevelData(const UserLevelStructure& level);
  void RefreshMyInfo();
  void ScrollToTop() override;

  int CurBookmarkPage() const { return curBookmarkPage; }
  int CurFavoritePage() const { return curFavoritePage; }
  bool IsEndOfBookmarkData() const { return isEndOfBookmarkData; }
  bool IsEndOfFavoriteData() const { return isEndOfFavoriteData; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  // Builds the tab under parent (named `name`) and returns it.
  static UI_Main_Contents_My_Info* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // One bookmark deletion out at a time.
  TapLatch bookmarkDeleteLatch_;
  platform::Routine SetRecentBookImpl(bool scrollToTop);
  platform::Routine SetBookmarkImpl(bool scrollToTop);
  platform::Routine SetFavoriteImpl(bool scrollToTop);
  void OnReachEndOfBookmarkScroll();
  void OnReachEndOfFavoriteScroll();
  void OnAddScrollViewUnit(platform::GameObject& cell);
  void OpenNovelView(int32_t bookKey);
  void OnClickBook_InBookmark(int32_t bookKey, const std::string& bookName, bool isShowChapter);
  void OnClickBookmark_InBookmark(int32_t bookmarkKey, int32_t bookKey);
  void OnClickChapter_InBookmark(int32_t chapterKey, const std::string& bookName, int32_t bookKey);

  void DeleteBookmark(int32_t bookmarkKey, int32_t bookKey);
  void OnScrollValueChanged();

  // The rows a list starts with: one placeholder per fixed row; the ad rows on or off and no empty notice.
  std::vector<CellRow> BeginRows(int index);
  // An empty first page: one more placeholder, and the notice after the fixed rows.
  void ShowEmpty(int index, std::vector<CellRow>& rows);
  void ActivateList(int index);
  void SetEndHandler(int index, void (UI_Main_Contents_My_Info::*handler)());
  // Loads the current list when its flag is set; false when it is not.
  bool RefreshCurrentList();
  void StartLoad(int index, bool scrollToTop);
  platform::Routine RunLoad(int index, bool scrollToTop);
  platform::Routine ScrollToTopAtEndOfFrame(int index);
  platform::GameObject* EmptyNotice(int index) const;
  bool& NeedRefresh(int index);
  bool CanLoad() const;

  IWorldUser* iUser = nullptr;
  IGameUI* iUI = nullptr;
  IGameApplication* iApplication = nullptr;
  int curBookmarkPage = 1;
  int curFavoritePage = 1;
  bool isEndOfBookmarkData = false;
  bool isEndOfFavoriteData = false;
  bool isCommunicatingBookMark = false;
  bool isCommunicatingFavorite = false;
  // A list's first page is being loaded; a load cut off by the tab being hidden is done again when it shows.
  std::array<bool, kTabCount> loading_{};
  // Counts the first-page loads of each list, so that a reply asked for an earlier load is dropped.
  std::array<int, kTabCount> listEpoch_{};
};

}  // namespace UI
