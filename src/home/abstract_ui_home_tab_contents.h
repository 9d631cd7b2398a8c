#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/runtime/task.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

class CustomScrollRect;
class IGame;
class IGameState;
class IGameUI;
class IGameApplication;
class IWorldData;
class Native_Small_Static_Ad_Format_ForTmp;

namespace UI {

class ScrollTopChecker;
class UI_Main_Contents_Home;
class UI_Contents_Explore_Novel;

// One sub-tab of the home tab: a vertical list of module views. It asks which modules its home category holds,
// loads them one after another in display order, places one view per answered module (the sub-tab decides which,
// by overriding the set operations), puts native ad banners between them and a footer at the end. Module views
// and banners are pooled: a clear or a reload gives them back, and the next load takes them again.
class AbstractUIHomeTabContents : public platform::Component {
 public:
  // The home category sent with the module list; each sub-tab's template sets it. Category 1 loads lazily.
  int home_category_key = 0;
  // The vertical list; its content holds the module views.
  CustomScrollRect* scroll = nullptr;
  // Pull-to-refresh at the top of the list; may be absent.
  ScrollTopChecker* topChecker = nullptr;

  bool IsLoaded() const { return isLoaded_; }

  virtual void Initialize(IGame* iGame, UI_Main_Contents_Home* mainContentsHome);
  virtual void ScrollToTop();
  // Loads the module list and the modules (the first batch on the lazy category); runs on the host's runner so
  // that it goes on while the tab is hidden, and ends early when the tab goes.
  virtual platform::Routine Load(bool useLoadingUi);
  // Starts ReloadImpl on the tab.
  virtual void Reload();
  virtual platform::Routine ReloadImpl();
  // Gives the module views and banners back to the pools; the tab counts as not loaded.
  virtual void Clear();
  void CompleteReload();

  // The set operations, one per module kind; the base places nothing.
  virtual void SetFooter() {}
  virtual void SetBanners(const std::vector<HomeModuleBannerStructure>&) {}
  virtual void SetWorldList_Recommend(const std::string& /*title*/, const std::string& /*desc*/,
                                      const std::vector<Home_RecommendWorldStructure>&) {}
  virtual void SetWorldDetail_Popular_Character(eHomeModule /*type*/, const std::string& /*title*/,
                                                const std::vector<HomeModuleWorldDetailStructure>&) {}
  virtual void SetPopularWriterList(const std::string& /*title*/, const std::vector<Home_PopularUserStructure>&) {}
  virtual void SetRecommendStory(int /*hometab_key*/, const std::string& /*title*/) {}
  virtual void SetOriginalWorld(int /*hometab_key*/, const std::string& /*title*/, const std::string& /*desc*/,
                                const std::vector<WorldViewStructure>&) {}
  virtual void SetWorldTalk(int /*hometab_key*/, const std::string& /*title*/, const Home_WorldTalkStructure&) {}
  virtual void SetWorldDetail_Latest(int /*hometab_key*/, const std::string& /*title*/, const std::string& /*desc*/,
                                     const std::vector<HomeModuleWorldDetailStructure>&) {}
  virtual void SetWorldStory_Latest(int /*hometab_key*/, const std::string& /*title*/, const std::string& /*desc*/,
                                    const std::vector<BookMainStructure>&) {}
  virtual void SetGuideSimple(const HomeModuleGuideStructure&) {}
  virtual void SetWriterList(int /*hometab_key*/, const std::string& /*title*/, const std::string& /*desc*/,
                             const std::vector<AuthorInfoStructure>&) {}
  virtual void SetWorldDecorate(int /*hometab_key*/, const std::string& /*title*/, const std::string& /*desc*/,
                                const std::vector<WorldViewStructure>&) {}
  virtual void SetWorldList(int /*hometab_key*/, const std::string& /*title*/, const std::vector<WorldViewStructure>&) {
  }
  virtual void SetStory_ByGenre(int /*hometab_key*/, const std::string& /*title*/, const std::string& /*desc*/,
                                const std::vector<BookMainStructure>&) {}
  virtual void SetBookList(int /*hometab_key*/, const std::string& /*title*/, const std::string& /*desc*/,
                           const std::vector<BookMainStructure>&) {}
  virtual void OnClickSimpleGuide() {}

  // The list content that holds the module views; null without a list.
  platform::GameObject* Content() const;
  // Ad banners placed since the last clear or reload.
  int AdsCount() const { return ads_count; }
  int ModuleCountToLoad() const { return moduleCountToLoad; }
  bool HasQueuedModules() const { return !homeModuleDatas.empty(); }

 protected:
  // An idle view of class T from the pool, or a new one from the template of that name; null when neither
  // exists.
  template <class T>
  T* GetHomeModule(const std::string& templateName) {
    if (AbstractHomeModule* pooled = TakeFromPool([](AbstractHomeModule* m) { return dynamic_cast<T*>(m); }))
      return static_cast<T*>(pooled);
    return dynamic_cast<T*>(InstantiateModule(templateName));
  }
  // GetHomeModule, then the view is put last in the content, at scale 1 and active; null, logged, when there
  // is no such view.
  template <class T>
  T* AttachHomeModule(const std::string& templateName) {
    T* view = GetHomeModule<T>(templateName);
    Attach(view, templateName);
    return view;
  }
  platform::Routine LoadHomeModulesImpl(bool isReload, std::function<void()> onComplete);
  // Where sub-tabs subscribe their handlers of the list's value-changed event; a reload ends them all.
  platform::Lifetime& ScrollValueListeners() { return scrollListeners_; }
  // The next page of a book-list module: pages of 10; a failed page is asked again on the next end of list.
  void OnReachEndOf_BookListScroll(UI_Contents_Explore_Novel* view);

  // A tree for a sub-tab of class T: a vertical list with its content and pull-to-refresh, named name.
  template <class T>
  static std::unique_ptr<platform::GameObject> BuildTab(std::string name, int categoryKey) {
    auto root = std::make_unique<platform::GameObject>(std::move(name));
    T* tab = root->AddComponent<T>();
    tab->home_category_key = categoryKey;
    BuildList(*tab);
    return root;
  }
  template <class T>
  static T* BuildTabUnder(platform::GameObject* parent, std::string name, int categoryKey) {
    if (!parent) return nullptr;
    return parent->Adopt(BuildTab<T>(std::move(name), categoryKey))->template GetComponent<T>();
  }

  IGame* iGame = nullptr;
  IGameState* iGameState = nullptr;
  IGameUI* iUI = nullptr;
  IGameApplication* iApp = nullptr;
  IWorldData* iData = nullptr;
  UI_Main_Contents_Home* mainContentsHome = nullptr;
  std::vector<AbstractHomeModule*> homeModules;
  std::vector<Native_Small_Static_Ad_Format_ForTmp*> adsObjStack;
  std::deque<HomeModuleStructure> homeModuleDatas;
  int ads_count = 0;
  int moduleCountToLoad = 4;
  bool isCommunicating_BookList = false;

 private:
  static void BuildList(AbstractUIHomeTabContents& tab);
  AbstractHomeModule* TakeFromPool(const std::function<bool(AbstractHomeModule*)>& isOfClass);
  AbstractHomeModule* InstantiateModule(const std::string& templateName);
  void Attach(AbstractHomeModule* view, const std::string& templateName);

  platform::Routine ReqHomeModuleDatasImpl();
  // Whether the load started now is still the current one when asked later.
  std::function<bool()> CurrentLoad();
  platform::Routine ListThenSignal(platform::TaskSource<> listed);
  // Sends the module's first request, or shows it at once; false when nothing is awaited.
  bool LoadHomeModule(const HomeModuleStructure& module, platform::TaskSource<> done);
  void AddSimpleGuide();
  void AddAdsBanner();
  Native_Small_Static_Ad_Format_ForTmp* GetAdsBanner();
  // Moves the module views and ad banners out of the content into their pools.
  void ParkAll(bool isReloading);
  void RebuildContent();

  platform::Lifetime scrollListeners_{this};
  // A clear ends the loads that started before it: they place nothing more.
  int loadEpoch_ = 0;
  // A clear or a reload parks the views: a later page of a parked book list is dropped.
  int parkEpoch_ = 0;
  bool isLoaded_ = false;
};

}  // namespace UI
