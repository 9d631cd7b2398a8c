#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/home_module_messages.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

class CustomScrollRect;
class IGame;
class IGameApplication;
class IGameState;
class IStateMain;
class IWorldUser;

namespace platform {
class ContentSizeFitter;
}

namespace UI {

class AbstractHomeModule;
class ScrollTopChecker;
class UI_Contents_Explore_Novel;
class UI_Contents_Explore_Original;
class UI_Contents_Explore_World;
class UI_Contents_Footer;
class UI_Contents_HM_Category;
class UI_Contents_HM_World_Category;
class UI_Contents_HM_World_Category_H;
class UI_Contents_HM_World_Category_Scroll;
class UI_Contents_HM_WorldDecorate;
class UI_Contents_Home_Intro;
class UI_Contents_ImageButton;
class UI_Contents_Main_Banner;
class UI_Contents_Tipbox;
class UI_Contents_UserList;

// The older home page: one vertical list holding a fixed set of module views of its template. A driver hands it module
// records one at a time; each fills the next free view of its kind, placed after the modules placed before. It pages
// its world, book and writer lists itself (one request per list kind at a time), puts a native ad row after every third
// shown module, reloads on a pull at the top and asks the main state to go on loading when the list is scrolled to its
// end.
class UI_Main_Contents_Home_Modules : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Main_Contents_Home_Modules";
  static constexpr int DATA_COUNT_PER_PAGE = 10;
  static constexpr int kModulesPerAd = 3;
  static constexpr float kTopCheckerDelaySec = 1.5f;
  // At or below this vertical position the list counts as scrolled to its end.
  static constexpr float kEndOfListPosition = 0.01f;
  static constexpr int kRandomWorldBookCount = 3;
  static constexpr int kLatestPagesPerUnit = 3;

  CustomScrollRect* scroll = nullptr;
  platform::ContentSizeFitter* fitter = nullptr;
  UI_Contents_Footer* contentFooter = nullptr;
  ScrollTopChecker* topChecker = nullptr;
  UI_Contents_Main_Banner* banner = nullptr;
  UI_Contents_Home_Intro* guide = nullptr;
  std::vector<UI_Contents_Tipbox*> tipbox;
  std::vector<UI_Contents_Explore_Original*> randomWorldOriginal;
  std::vector<UI_Contents_Explore_World*> worldList;
  std::vector<UI_Contents_HM_WorldDecorate*> worldDecorate;
  std::vector<UI_Contents_Explore_Novel*> bookList;
  std::vector<UI_Contents_UserList*> writerList;
  std::vector<UI_Contents_ImageButton*> imageButtons;
  std::vector<UI_Contents_HM_World_Category*> worldCategories;
  UI_Contents_HM_World_Category_Scroll* worldCategoryScroll = nullptr;
  std::vector<UI_Contents_HM_Category*> categories;
  std::vector<UI_Contents_HM_World_Category_H*> worldCategories_top10;
  platform::GameObject* objAdBanner = nullptr;

  // When set, the next enabling of the page refreshes the list of recently updated worlds or books.
  bool NeedRefresh_UpdatedWorld = false;
  bool NeedRefresh_UpdatedStory = false;

  void Initialize(IGame* iGame);
  void Initialize(IStateMain* iMain);
  // Clears the page for a new filling.
  void Initialize();

  void SetBanners(const std::vector<HomeModuleBannerStructure>& datas);
  void SetGuide(const HomeModuleGuideStructure& data);
  void SetTipbox(const TipBoxStructure& data);
  void SetRandomWorld(int hometab_key, const WorldViewStructure& data);
  void SetWorldList(eHomeModule type, int hometab_key, const std::string& title, const std::string& desc,
                    const std::vector<WorldViewStructure>& datas);
  void SetWorldDecorate(eHomeModule type, int hometab_key, const std::string& title, const std::string& desc,
                        const std::vector<WorldViewStructure>& datas);
  void SetBookList(eHomeModule type, int hometab_key, const std::string& title, const std::string& desc,
                   const std::vector<BookMainStructure>& datas);
  void SetWriterList(int hometab_key, const std::string& title, const std::string& desc,
                     const std::vector<AuthorInfoStructure>& datas);
  void SetImageButton(const ImageButtonStructure& data);
  void SetWorldDetails(const std::string& title, const std::string& desc,
                       const std::vector<HomeModuleWorldDetailStructure>& datas, bool isShowRank);
  void SetWorldDetails_Latest(int hometab_key, const std::string& title, const std::string& desc,
                              const std::vector<HomeModuleWorldDetailStructure>& datas);
  void SetCategories(const std::string& title, const std::vector<HomeModuleCategoryStucture>& datas);
  void SetWorldDetails_Top10(int hometab_key, const std::string& title, const std::string& desc,
                             const std::vector<HomeModuleWorldDetailStructure>& datas);

  void ArrangeHomeModules(bool isShowFooter);
  void SetAdBanners();
  void ScrollToTop();
  void SetReload(bool isReloading);
  void CompleteReload();
  void RefreshRandomWorld(UI_Contents_Explore_Original* module, const WorldViewStructure& data);
  void RefreshCategory_Like(int world_list_detail_key, bool isLike, int likeCount);
  void RefreshCategory_CommentCount(int world_list_detail_key, int changedCount);
  void Refresh_UpdatedWorldList();
  void Refresh_UpdatedStoryList();

  void OnReachEndOf_WorldListScroll(UI_Contents_Explore_World* view);
  void OnReachEndOf_WorldDecorateScroll(UI_Contents_HM_WorldDecorate* view);
  void OnReachEndOf_BookListScroll(UI_Contents_Explore_Novel* view);
  void OnReachEndOf_UserListScroll(UI_Contents_UserList* view);

  const std::vector<AbstractHomeModule*>& HomeModules() const { return homeModules; }
  const std::vector<platform::GameObject*>& AdRows() const { return objAds; }
  int ModuleIndex() const { return moduleIndex; }
  bool IsCommunicating_WorldList() const { return isCommunicating_WorldList; }
  bool IsCommunicating_BookList() const { return isCommunicating_BookList; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // The next free view of a kind, or none (logged) when every view of it is placed.
  template <class View>
  View* NextView(std::vector<View*>& views, int& index, const char* kind);
  // Shows the view and moves it to the next list position.
  void Place(AbstractHomeModule* view);
  platform::Routine PageWorldList(UI_Contents_Explore_World* view);
  platform::Routine PageWorldDecorate(UI_Contents_HM_WorldDecorate* view);
  platform::Routine PageBookList(UI_Contents_Explore_Novel* view);
  platform::Routine PageUserList(UI_Contents_UserList* view);
  platform::Routine FillRandomWorldBooks(UI_Contents_Explore_Original* view, int world_key);
  platform::Routine RefreshRandomWorldImpl(UI_Contents_Explore_Original* view);
  platform::Routine RefreshUpdatedWorldListImpl(UI_Contents_Explore_World* view);
  platform::Routine RefreshUpdatedStoryListImpl(UI_Contents_Explore_Novel* view);
  bool OnPullToRefresh();
  void OnScrollValueChanged(float vertical);
  void StopEndOfListCheck();
  bool IsShowAdsNative() const;

  IGame* iGame = nullptr;
  IGameState* iGameState = nullptr;
  IWorldUser* iUser = nullptr;
  IGameApplication* iApplication = nullptr;
  IStateMain* iMain = nullptr;

  int moduleIndex = 0;
  int tipBoxIndex = 0;
  int worldListIndex = 0;
  int worldDecorateIndex = 0;
  int bookListIndex = 0;
  int imageButtonIndex = 0;
  int worldCategoryIndex = 0;
  int worldCategoryIndex_top10 = 0;
  int categoryIndex = 0;
  int randomWorldIndex = 0;
  int writerListIndex = 0;

  std::vector<AbstractHomeModule*> homeModules;
  std::vector<platform::GameObject*> objAds;
  bool isCommunicating_WorldList = false;
  bool isCommunicating_WorldDecorate = false;
  bool isCommunicating_BookList = false;
  bool isCommunicating_UserList = false;
  // Once ended, the end-of-list check is not added again for the page's life.
  platform::Lifetime endOfListCheck_{this};
  // A new filling drops the pages asked for the one before.
  int fillEpoch_ = 0;
};

}  // namespace UI
