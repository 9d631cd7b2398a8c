#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "kit/main/workroom_screens.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/world_page_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGame;
class IWorldFunction;
class IWorldUser;
class CustomScrollRect;

namespace UI {

class InfinityScrollView;
class ScrollTopChecker;
class UI_Common_Tab_Bar;
class UI_ContentsUnit_Workroom_NovelList;
class UI_ContentsUnit_Workroom_WorldList;
class UI_ContentsUnit_World_Detail_Info;

// The content of the main page's Workroom tab: the user's worlds (created and joined), the world-building entries
// they wrote (20 a page, recent or liked first) and their novels (in writing and all), each in a tab of its own with
// pull to refresh; a writer guide in place of the novels for users who are no writers; the dashboard banner above
// every tab. It lives as long as the main page and keeps its lists while the page changes tabs.
class UI_Main_Contents_Workroom : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Main_Contents_Workroom";
  static constexpr int kTabWorld = 0;
  static constexpr int kTabCategory = 1;
  static constexpr int kTabNovel = 2;
  static constexpr int32_t kRowRequestCount = 5;
  static constexpr int32_t kCategoryPageSize = 20;
  static constexpr int kErrBlockMessage = 240;

  std::vector<platform::GameObject*> objTabContents;
  UI_Common_Tab_Bar* tabBar = nullptr;
  ScrollTopChecker* topCheckerWorld = nullptr;
  ScrollTopChecker* topCheckerWorldCategory = nullptr;
  ScrollTopChecker* topCheckerNovel = nullptr;
  CustomScrollRect* scrollWorld = nullptr;
  InfinityScrollView* scrollCategory = nullptr;
  CustomScrollRect* scrollNovel = nullptr;
  platform::Button* btnRequestList = nullptr;
  platform::Text* textRequestListBtn = nullptr;
  UI_ContentsUnit_Workroom_WorldList* ownerWorldList = nullptr;
  UI_ContentsUnit_Workroom_WorldList* memberWorldList = nullptr;
  UI_ContentsUnit_Workroom_NovelList* writingNovelList = nullptr;
  UI_ContentsUnit_Workroom_NovelList* allNovelList = nullptr;
  platform::GameObject* objAdBannerWorld = nullptr;
  platform::GameObject* objAdBannerCategory = nullptr;
  platform::GameObject* objAdBannerNovel = nullptr;
  UI_Common_Tab_Bar* categoryTabBar = nullptr;
  platform::GameObject* objEmpty_Category = nullptr;
  platform::Text* textEmpty_Category = nullptr;
  platform::GameObject* objNovelContent = nullptr;
  platform::GameObject* objNoWriter = nullptr;
  platform::Button* btnWriterRegist = nullptr;
  platform::Text* textWriterGuide = nullptr;
  platform::Text* textWriterRegistBtn = nullptr;
  platform::GameObject* rtfRoot = nullptr;
  platform::GameObject* rtfDashboard = nullptr;
  platform::Button* btnDashboard = nullptr;
  platform::Image* imgDashboard = nullptr;
  platform::Text* textDashboardDesc = nullptr;

  IWorldUser* iUser = nullptr;
  IWorldFunction* iFunction = nullptr;
  // The screens of other folders the workroom opens; the main page fills them in.
  WorkroomScreens screens;

  eListSortType sortType = eListSortType::Create;
  bool isReloading = false;
  // An entries first page that came while the view was inactive, shown when it becomes active.
  std::optional<std::vector<HomeModuleWorldDetailStructure>> datas;

  void Initialize(IGame* game);
  void ScrollToTop() override;
  // Selects the tab and shows its content, as a tap would.
  void ForceClickTab(int index);
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  platform::Routine SetWorldListImpl();
  platform::Routine SetNovelListImpl();
  platform::Routine SetCategoryListImpl();
  platform::Routine SetAllDataImpl(bool isReload);
  void SetCategoryList(const std::vector<HomeModuleWorldDetailStructure>& entries);
  void OnClickTab_Category(int index, int prevIndex, std::function<void()> onFinish);
  void OnReachEndOfScroll_Category();
  void ChangeLike(int32_t worldListDetailKey, bool isLike, int32_t likeCount);
  void ChangeCommentCount(int32_t worldListDetailKey, int32_t changedCommentCount);

  // The tab shown; 0 before any.
  int TabIndex() const;
  // Whether an entries request is out: a first page, or a further page.
  bool IsCommunicatingCategory() const { return firstPageOut_ || pager_.IsCommunicating(); }
  const Pager& CategoryPager() const { return pager_; }
  // The entries the list holds, in order (blank rows skipped).
  std::vector<HomeModuleWorldDetailStructure> CategoryRecords() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Main_Contents_Workroom* BuildUnder(platform::GameObject* parent, std::string name);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  platform::Routine ChangeSort(eListSortType sort, uint32_t request);
  platform::Routine NextPage(Pager::Ticket ticket, uint32_t request);
  platform::Routine ShowBlockReason(int32_t worldListDetailKey);
  // A tab's pull: its routine on the host's runner, the checker told when it ends.
  bool Reload(int tab);
  void EndReload(ScrollTopChecker* checker);
  void ShowNovelOrGuide();
  void OnAddUnit_Category(platform::GameObject& obj);
  void SetActiveForDataSetting(bool active);
  // The first entry of the list with that key; null when none.
  std::shared_ptr<HomeModuleWorldDetailStructure> FindEntry(int32_t worldListDetailKey) const;
  void ForEachShownCard(int32_t key, const std::function<void(UI_ContentsUnit_World_Detail_Info&)>& show);
  bool IsShowAdsNative() const;
  void StartOnHost(platform::Routine routine);

  IGame* game_ = nullptr;
  bool isActive_Caching = false;
  // The shown entries' pages; a first page starts it again.
  Pager pager_{{.pageSize = kCategoryPageSize}};
  // Counts the first pages asked (sort taps, loads): only the answer to the last one is shown, and a further page
  // asked before it is dropped, so that one list never mixes two sorts.
  uint32_t firstPageRequest_ = 0;
  bool firstPageOut_ = false;
  // The sort the shown entries came in; a refused sort tap goes back to it.
  eListSortType shownSort_ = eListSortType::Create;
  platform::RoutineHandle sortRoutine_;
  platform::RoutineHandle nextPageRoutine_;
  platform::RoutineHandle blockRoutine_;
};

}  // namespace UI
