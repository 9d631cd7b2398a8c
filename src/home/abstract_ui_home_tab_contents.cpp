/*
 * Fills the feed of a home tab: it asks for the module list, requests the modules one after
 * another and hands the replies to the Set methods, with a guide and native ads mixed in.
 * homeModuleDatas queues the modules still to load, while homeModules and adsObjStack are pools of
 * parked views and ads. Load fills the tab, Clear parks what it shows, and Reload parks and loads
 * again. Clear moves loadEpoch_, which outdates the loading replies; Clear and Reload both move
 * parkEpoch_, which outdates further pages of a book list.
 */
#include "home/abstract_ui_home_tab_contents.h"

#include <algorithm>

#include "app/controls/native_small_static_ad_format_for_tmp.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/lists/scroll_top_checker.h"
#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "home/home_module_kind.h"
#include "home/ui_contents_explore_novel.h"
#include "home/ui_contents_hm_simple_guide.h"
#include "net/home_requests.h"
#include "net/messages/book_writing_messages.h"
#include "platform/log/debug.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kTopCheckerDelaySec = 1.5f;
constexpr int kHomeCategoryKey = 1;
// The simple guide goes in when the content holds this many entries.
constexpr int kSimpleGuideAt = 3;
// A native ad follows this many modules.
constexpr int kModulesPerAd = 3;
constexpr int kBatchStep = 3;
// Three modules and the ad that follows them.
constexpr int kBatchStepWithAds = 4;
constexpr int kBookListPageSize = 10;
constexpr const char* kAdsBannerTemplate = "UI_Contents_HM_ADS_banner";
constexpr const char* kSimpleGuideTemplate = "UI_Contents_HM_SimpleGuide";

// A reply handler of the tab's loading: it marks the module done in every case and uses the reply only while the
// load it belongs to is current (the tab lives and has not been cleared since) and the reply says it succeeded.
template <class Ack>
std::function<void(const Ack&)> ModuleReply(std::function<bool()> current, platform::TaskSource<> done,
                                            std::function<void(const Ack&)> use) {
  return [current = std::move(current), done = std::move(done), use = std::move(use)](const Ack& ack) {
    // Comes before the checks: a failed or outdated reply must still release the waiting loop, or
    // the queue would stop at this module.
    done.SetResult({});
    // current() has to be asked first, because the use callbacks read the tab, which may be gone
    // by now.
    if (!current() || ack.result.err != 0) return;
    use(ack);
  };
}

// Hides the loading cover a routine showed, also when the routine is ended before its end.
class LoadingCover {
 public:
  // With show false the pointer stays null, and both the constructor and the destructor do
  // nothing.
  LoadingCover(IGameUI* ui, bool show) : ui_(show ? ui : nullptr) {
    // The host may go while the routine is suspended, so the destructor asks this reference before
    // it touches ui_.
    if (auto* owner = dynamic_cast<platform::Owner*>(ui_)) uiRef_ = owner->Ref();
    if (ui_) ui_->ShowLoadingUI(true, true);
  }
  ~LoadingCover() {
    if (ui_ && uiRef_.Alive()) ui_->HideLoadingUI();
  }
  // A copy would hide the cover a second time, or too early.
  LoadingCover(const LoadingCover&) = delete;
  LoadingCover& operator=(const LoadingCover&) = delete;

 private:
  IGameUI* ui_;
  platform::OwnerRef uiRef_;
};

}  // namespace

void AbstractUIHomeTabContents::Initialize(IGame* game, UI_Main_Contents_Home* host) {
  iGame = game;
  iUI = dynamic_cast<IGameUI*>(game);
  iGameState = dynamic_cast<IGameState*>(game);
  iApp = dynamic_cast<IGameApplication*>(game);
  iData = game ? game->GetWorld<IWorldData>() : nullptr;
  mainContentsHome = host;
  if (!topChecker) return;
  topChecker->Initialize(game);
  topChecker->DelaySec = kTopCheckerDelaySec;
  topChecker->onRefresh = [self = Ref(), this] {
    // Returns true only when a reload was started. The reference is tested first, since the other
    // tests read the tab.
    if (!self.Alive() || !iGameState || iGameState->CurrentStateId() != EGameState::Main) return false;
    if (iUI) iUI->ShowLoadingUI(false, true);
    Reload();
    return true;
  };
}

std::function<bool()> AbstractUIHomeTabContents::CurrentLoad() {
  // The epoch is copied now, so the returned test turns false for good at the next Clear, even if
  // another load has started by then.
  return [self = Ref(), epoch = loadEpoch_, this] { return self.Alive() && epoch == loadEpoch_; };
}

platform::GameObject* AbstractUIHomeTabContents::Content() const { return scroll ? scroll->content() : nullptr; }

void AbstractUIHomeTabContents::ScrollToTop() {
  // 1 is the top of the scroll range and 0 the bottom.
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void AbstractUIHomeTabContents::CompleteReload() {
  if (topChecker) topChecker->SetCompleted();
}

platform::Routine AbstractUIHomeTabContents::Load(bool useLoadingUi) {
  // The steps run on the host's runner, so the tab may be gone when one of them ends.
  const platform::OwnerRef self = Ref();
  const int epoch = loadEpoch_;
  // Lives as long as the routine, so each early return below also takes the cover away.
  LoadingCover cover(iUI, useLoadingUi);
  co_await ReqHomeModuleDatasImpl();
  // Alive() has to come first, as loadEpoch_ is a field of the tab. A changed epoch means that the
  // tab was cleared meanwhile.
  if (!self.Alive() || epoch != loadEpoch_) co_return;
  co_await LoadHomeModulesImpl(false, nullptr);
  if (!self.Alive() || epoch != loadEpoch_) co_return;
  // Set only when the load ran through for the current epoch. Modules may still be queued, as the
  // home category loads in batches.
  isLoaded_ = true;
}

platform::Routine AbstractUIHomeTabContents::ReqHomeModuleDatasImpl() {
  // Emptied before the request, so a failed reply leaves no modules of an earlier list behind.
  homeModuleDatas.clear();
  platform::TaskSource<> received;
  HomeRequests::ReqHomeModuleList(
      home_category_key,
      ModuleReply<HomeModuleList_Ack>(CurrentLoad(), received, [this](const HomeModuleList_Ack& ack) {
        std::vector<HomeModuleStructure> modules = ack.hometab;
        // The stable sort keeps the server's order among equal values: sort values 2, 1 (A), 1 (B)
        // become 1 (A), 1 (B), 2.
        std::stable_sort(modules.begin(), modules.end(),
                         [](const HomeModuleStructure& a, const HomeModuleStructure& b) { return a.sort < b.sort; });
        homeModuleDatas.assign(modules.begin(), modules.end());
      }));
  // Nothing after this wait touches the tab, which may have gone in the meantime.
  co_await received.GetTask();
}

// Works through the queue and calls onComplete when it stops, except when the tab has gone.
// Modules left after a batch stay queued, and the next call goes on with them.
platform::Routine AbstractUIHomeTabContents::LoadHomeModulesImpl(bool isReload, std::function<void()> onComplete) {
  const platform::OwnerRef self = Ref();
  const int epoch = loadEpoch_;
  while (!homeModuleDatas.empty()) {
    HomeModuleStructure module = std::move(homeModuleDatas.front());
    homeModuleDatas.pop_front();
    platform::TaskSource<> done;
    if (LoadHomeModule(module, done)) {
      // Waiting for each reply before sending the next request keeps the feed in the order of the
      // queue, because views are appended at its end.
      co_await done.GetTask();
      // Whoever waits for onComplete went with the tab.
      if (!self.Alive()) co_return;
    }
    if (epoch != loadEpoch_) {
      // The load is outdated but the tab still lives, so whoever waits must be released.
      if (onComplete) onComplete();
      co_return;
    }
    platform::GameObject* content = Content();
    if (!content) continue;
    // The guide is put in before the ad check and counts as an entry. With ads on, three modules
    // are followed by the guide at index 3 and the first ad at index 4.
    if (home_category_key == kHomeCategoryKey && static_cast<int>(content->childCount()) == kSimpleGuideAt)
      AddSimpleGuide();
    if (iApp && iApp->IsShowAdsNative()) AddAdsBanner();
    const int entries = static_cast<int>(content->childCount());
    // Only the home category loads in batches, and a reload ignores the limit. With a limit of 6
    // and no ads, loading stops at 6 entries, and the next call stops at 9.
    if (home_category_key == kHomeCategoryKey && !isReload && entries >= 1 && entries >= moduleCountToLoad) {
      // Raised before leaving; otherwise the next call would stop again after a single module.
      moduleCountToLoad += iApp && iApp->IsShowAdsNative() ? kBatchStepWithAds : kBatchStep;
      RebuildContent();
      break;
    }
  }
  // The footer waits for the last module, so a batch that ends early does not get one. An empty
  // list goes straight here.
  if (homeModuleDatas.empty() && Content()) {
    SetFooter();
    RebuildContent();
  }
  if (onComplete) onComplete();
}

// Returns true only when a request went out, in which case its reply completes the task source.
// False means that the caller has nothing to wait for and takes the next module.
bool AbstractUIHomeTabContents::LoadHomeModule(const HomeModuleStructure& m, platform::TaskSource<> done) {
  std::optional<HomeModuleKind> kind = FindHomeModuleKind(m.hmodule_key, home_category_key);
  if (!kind) {
    Debug::LogErrorFormat("[{0}] is not managed!", m.hmodule_key);
    return false;
  }
  const int key = m.hometab_key;
  const int page = kind->page;
  const int size = kind->paginate;
  // Taken once per module, so its reply counts only for the load that asked for it.
  const std::function<bool()> self = CurrentLoad();
  switch (kind->request) {
    case eHomeModuleRequest::None:
      return false;
    case eHomeModuleRequest::NoRequest:
      // Built from the list entry alone, without a request.
      SetRecommendStory(key, m.title);
      return false;
    case eHomeModuleRequest::Banner:
      HomeRequests::ReqHomeModuleDetail_Banner(
          key, ModuleReply<HomeModuleBannerList_Ack>(self, done, [this](const auto& a) { SetBanners(a.banner.data); }));
      return true;
    case eHomeModuleRequest::Guide:
      HomeRequests::ReqHomeModuleDetail_Guide(
          key, ModuleReply<HomeModuleDetail_Guide_Ack>(self, done, [this](const auto& a) {
            // Only the first guide is shown, and an empty reply adds no view.
            if (!a.wheresorty.data.empty()) SetGuideSimple(a.wheresorty.data.front());
          }));
      return true;
    case eHomeModuleRequest::WriterList:
      HomeRequests::ReqHomeModuleDetail_WriterList(key, page, size,
                                                   ModuleReply<WriterList_Ack>(self, done, [this, m](const auto& a) {
                                                     SetWriterList(m.hometab_key, m.title, m.content, a.writelist.data);
                                                   }));
      return true;
    case eHomeModuleRequest::WorldList:
      HomeRequests::ReqHomeModuleDetail_WorldList(
          key, page, size, ModuleReply<WorldViewList_Ack>(self, done, [this, m](const auto& a) {
            // One request serves three layouts, and the module's key picks between them.
            switch (static_cast<eHomeModule>(m.hmodule_key)) {
              case eHomeModule::WorldList_Represent:
                SetOriginalWorld(m.hometab_key, m.title, m.content, a.worldlist.data);
                break;
              case eHomeModule::WorldList_Admin_WorldHome:
                SetWorldDecorate(m.hometab_key, m.title, m.content, a.worldlist.data);
                break;
              default:
                SetWorldList(m.hometab_key, m.title, a.worldlist.data);
                break;
            }
          }));
      return true;
    case eHomeModuleRequest::RecommendWorldList:
      HomeRequests::ReqHomeModuleDetail_RecommendWorldList(
          key, page, size, ModuleReply<Home_RecommendWorldList_Ack>(self, done, [this, m](const auto& a) {
            SetWorldList_Recommend(m.title, m.content, a.worldlist.data);
          }));
      return true;
    case eHomeModuleRequest::BookList:
      HomeRequests::ReqHomeModuleDetail_BookList(
          key, page, size, ModuleReply<StoryList_Ack>(self, done, [this, m](const auto& a) {
            if (m.hmodule_key == static_cast<int>(eHomeModule::WorldStory_Represent_Latest))
              SetWorldStory_Latest(m.hometab_key, m.title, m.content, a.booklist.data);
            else
              SetBookList(m.hometab_key, m.title, m.content, a.booklist.data);
          }));
      return true;
    case eHomeModuleRequest::BookListByGenre: {
      std::shared_ptr<const std::vector<GenreInfo>> genres = iData ? iData->StoryGenre() : nullptr;
      // The request needs a genre key and takes that of the first genre. Without genres the module
      // is skipped and the queue goes on.
      if (!genres || genres->empty()) {
        Debug::LogError("Genre data is invalid!!!!");
        return false;
      }
      HomeRequests::ReqHomeModuleDetail_BookList_ByGenre(
          key, genres->front().tag_genre_key, page, size,
          ModuleReply<StoryList_Ack>(self, done, [this, m](const auto& a) {
            SetStory_ByGenre(m.hometab_key, m.title, m.content, a.booklist.data);
          }));
      return true;
    }
    case eHomeModuleRequest::WorldDetailList:
      HomeRequests::ReqHomeModuleDetail_WorldDetailList(
          key, page, size, ModuleReply<HomeModuleWorldDetailList_Ack>(self, done, [this, m](const auto& a) {
            SetWorldDetail_Latest(m.hometab_key, m.title, m.content, a.worlddetail.data);
          }));
      return true;
    case eHomeModuleRequest::PopularCharacterList:
      HomeRequests::ReqHomeModuleDetail_PopularCharacterList(
          key, page, size, ModuleReply<Home_PopularCharacterList_Ack>(self, done, [this, m](const auto& a) {
            SetWorldDetail_Popular_Character(static_cast<eHomeModule>(m.hmodule_key), m.title, a.booklist.data);
          }));
      return true;
    case eHomeModuleRequest::PopularWriterList:
      HomeRequests::ReqHomeModuleDetail_PopularWriterList(
          key, page, size, ModuleReply<Home_PopularUserList_Ack>(self, done, [this, m](const auto& a) {
            SetPopularWriterList(m.title, a.writelist.data);
          }));
      return true;
    case eHomeModuleRequest::WorldTalkLatest:
      HomeRequests::ReqHomeModuleDetail_WorldTalk_Latest(
          key, page, size, ModuleReply<Home_WorldTalkList_Ack>(self, done, [this, m](const auto& a) {
            // Only the first talk is shown, and an empty reply adds no view.
            if (!a.worldtalk.data.empty()) SetWorldTalk(m.hometab_key, m.title, a.worldtalk.data.front());
          }));
      return true;
  }
  return false;
}

void AbstractUIHomeTabContents::AddSimpleGuide() {
  auto* guide = AttachHomeModule<UI_Contents_HM_SimpleGuide>(kSimpleGuideTemplate);
  if (!guide) return;
  guide->SetTitle(TxtMgr::Get("Guide_1635"));
  // The guide's view may outlive the tab's interest in it, so the click asks the reference before
  // using the tab.
  guide->onClick = [self = Ref(), this] {
    if (self.Alive()) OnClickSimpleGuide();
  };
}

void AbstractUIHomeTabContents::AddAdsBanner() {
  // The caller has already checked that the content exists.
  platform::GameObject* content = Content();
  const int n = static_cast<int>(content->childCount());
  if (n < kModulesPerAd) return;
  // An ad goes in only when the last three entries hold none. Counting entries from 0, with ads at
  // every chance and no guide, they land at 3, 7, 11. Calling this again without a new entry
  // therefore adds nothing.
  for (int i = n - kModulesPerAd; i < n; ++i)
    if (content->child(i)->GetComponent<Native_Small_Static_Ad_Format_ForTmp>()) return;
  Native_Small_Static_Ad_Format_ForTmp* banner = GetAdsBanner();
  if (!banner) return;
  banner->gameObject().SetAsLastSibling();
  // The banners get delays of 0, 1, 2 and so on, in the order they are placed.
  banner->delay = static_cast<float>(ads_count);
  ++ads_count;
}

Native_Small_Static_Ad_Format_ForTmp* AbstractUIHomeTabContents::GetAdsBanner() {
  Native_Small_Static_Ad_Format_ForTmp* banner = nullptr;
  // A parked banner is used again before a new one is loaded.
  if (!adsObjStack.empty()) {
    banner = adsObjStack.back();
    adsObjStack.pop_back();
  } else if (platform::GameObject* go = AssetManager::Instance().LoadAsset(kAdsBannerTemplate, &gameObject())) {
    banner = go->GetComponentInChildren<Native_Small_Static_Ad_Format_ForTmp>(true);
    if (!banner) {
      Debug::LogError(std::string("cannot find module! - ") + kAdsBannerTemplate);
      // The loaded object is of no use without the component and would otherwise stay under the
      // tab.
      platform::GameObject::Destroy(go);
      return nullptr;
    }
  }
  if (!banner) return nullptr;
  banner->gameObject().SetParent(Content());
  banner->transform().localScale = {1, 1, 1};
  banner->gameObject().SetActive(true);
  return banner;
}

// Hands out the first parked view that the predicate accepts, or null. The caller then has to
// attach it, since it still sits inactive under the scroll object.
AbstractHomeModule* AbstractUIHomeTabContents::TakeFromPool(const std::function<bool(AbstractHomeModule*)>& isOfClass) {
  auto it = std::find_if(homeModules.begin(), homeModules.end(), isOfClass);
  if (it == homeModules.end()) return nullptr;
  AbstractHomeModule* view = *it;
  // Taken out of the pool so that two modules never share a view. ParkAll puts it back later.
  homeModules.erase(it);
  view->Initialize(iGame);
  // Undoes the SetReload(true) that ParkAll gave the view on a reload.
  view->SetReload(false);
  return view;
}

AbstractHomeModule* AbstractUIHomeTabContents::InstantiateModule(const std::string& templateName) {
  platform::GameObject* go = AssetManager::Instance().LoadAsset(templateName, &gameObject());
  if (!go) return nullptr;
  auto* view = go->GetComponent<AbstractHomeModule>();
  if (!view) {
    platform::GameObject::Destroy(go);
    return nullptr;
  }
  view->Initialize(iGame);
  return view;
}

void AbstractUIHomeTabContents::Attach(AbstractHomeModule* view, const std::string& templateName) {
  // Covers both an empty pool and a failed instantiation: it is logged, and the feed goes on
  // without the module.
  if (!view) {
    Debug::LogError("cannot find module! - " + templateName);
    return;
  }
  platform::GameObject& go = view->gameObject();
  go.SetParent(Content());
  // Always at the end, so the feed follows the order in which the modules were loaded.
  go.SetAsLastSibling();
  go.transform().localScale = {1, 1, 1};
  go.SetActive(true);
}

// Takes ads and modules out of the content and keeps them for reuse, inactive under the scroll
// object. Clear and ReloadImpl both start their work from here.
void AbstractUIHomeTabContents::ParkAll(bool isReloading) {
  // Raised even when there is no content, so that pages asked for earlier are dropped.
  ++parkEpoch_;
  platform::GameObject* content = Content();
  if (!content) return;
  platform::GameObject* parking = &scroll->gameObject();
  std::vector<platform::GameObject*> children;
  // The children are copied first, because moving one to another parent changes the list being
  // walked.
  for (size_t i = 0; i < content->childCount(); ++i) children.push_back(content->child(i));
  for (platform::GameObject* child : children) {
    if (auto* banner = child->GetComponent<Native_Small_Static_Ad_Format_ForTmp>()) {
      child->SetParent(parking);
      child->SetActive(false);
      adsObjStack.push_back(banner);
    } else if (auto* module = child->GetComponent<AbstractHomeModule>()) {
      // The search keeps a view from entering the pool twice, which would let two modules take it.
      if (std::find(homeModules.begin(), homeModules.end(), module) == homeModules.end()) homeModules.push_back(module);
    }
  }
  // The next ad starts again with a delay of 0.
  ads_count = 0;
  for (AbstractHomeModule* module : homeModules) {
    module->gameObject().SetParent(parking);
    module->gameObject().SetActive(false);
    // Makes the replies still bound to this view count as late, so old data cannot fill it after
    // reuse.
    module->Clear();
    if (isReloading) module->SetReload(true);
  }
}

void AbstractUIHomeTabContents::Clear() {
  // Raised before parking, so that a load still under way finds itself outdated at its next check.
  ++loadEpoch_;
  ParkAll(false);
  isLoaded_ = false;
}

void AbstractUIHomeTabContents::Reload() { StartRoutine(ReloadImpl()); }

platform::Routine AbstractUIHomeTabContents::ReloadImpl() {
  scrollListeners_.End();
  ParkAll(true);
  // Without a game there is no runner for the steps, and the reload just reports itself complete.
  if (iGame) {
    // The steps run on the host's runner, as this routine may end before them; each says when it is through.
    platform::TaskSource<> listed;
    iGame->SurrogateMono().StartRoutine(ListThenSignal(listed));
    // The new list has to be in the queue before loading starts, or the loop would find it empty.
    co_await listed.GetTask();
    platform::TaskSource<> loaded;
    // Passing true loads all modules in one go instead of stopping after a batch. The callback
    // holds its own copy of the task source, so it does not depend on this routine's frame.
    iGame->SurrogateMono().StartRoutine(LoadHomeModulesImpl(true, [loaded] { loaded.SetResult({}); }));
    co_await loaded.GetTask();
  }
  // What is still in the pool found no module in the new list and stays hidden.
  for (AbstractHomeModule* module : homeModules) module->gameObject().SetActive(false);
  // Comes last, so the refresh counts as finished only when the feed is filled again.
  CompleteReload();
}

// Wraps the list request so that another routine can wait for it. It signals after a failed reply
// too, and touches only its own copy of the task source after the wait.
platform::Routine AbstractUIHomeTabContents::ListThenSignal(platform::TaskSource<> listed) {
  co_await ReqHomeModuleDatasImpl();
  listed.SetResult({});
}

void AbstractUIHomeTabContents::OnReachEndOf_BookListScroll(UI_Contents_Explore_Novel* view) {
  // One page at a time for the whole tab, and none once a view has received its last page.
  if (!view || view->isEndOfData || isCommunicating_BookList) return;
  isCommunicating_BookList = true;
  // Raised before the request, which reads it. Going from page 1 asks for page 2, and a failure
  // puts it back to 1.
  view->curPage += 1;
  // The page goes to this view only while it still shows what it showed when asked: a clear or a reload parks it.
  auto current = [tab = Ref(), page = parkEpoch_, shown = view->Ref(), this] {
    return tab.Alive() && shown.Alive() && page == parkEpoch_;
  };
  auto failed = [view](int code) {
    // The next end of the list asks for the same page again.
    view->curPage -= 1;
    Debug::LogErrorFormat("Scroll Paging Error:{0}", code);
  };
  HomeRequests::ReqHomeModuleDetail_BookList(
      view->hometab_key, view->curPage, kBookListPageSize,
      [tab = Ref(), current, failed, view, this](const StoryList_Ack& ack) {
        // The field below belongs to the tab, so the tab's life is checked apart from the view's.
        if (!tab.Alive()) return;
        // Cleared even when the view has been parked since; otherwise no list of this tab could
        // page again.
        isCommunicating_BookList = false;
        if (!current()) return;
        if (ack.result.err != 0) {
          failed(ack.result.err);
          return;
        }
        const std::vector<BookMainStructure>& books = ack.booklist.data;
        if (!books.empty()) view->AddData(books);
        // A page of 7 is the last one. A full page of 10 leads to another request, and if that one
        // comes back empty, the list ends there.
        if (static_cast<int>(books.size()) < kBookListPageSize) view->isEndOfData = true;
      },
      [tab = Ref(), current, failed, this](const Http_Ack_Error& e) {
        if (!tab.Alive()) return;
        isCommunicating_BookList = false;
        // The failed callback writes to the view, so it runs only while the view lives and has not
        // been parked.
        if (current()) failed(e.result_code);
      });
}

void AbstractUIHomeTabContents::RebuildContent() {
  // Done at once, so the height of the content is right as soon as new entries are in.
  if (platform::GameObject* content = Content())
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content->transform());
}

void AbstractUIHomeTabContents::BuildList(AbstractUIHomeTabContents& tab) {
  using platform::GameObject;
  GameObject& root = tab.gameObject();
  root.transform().Stretch();
  GameObject* list = GameObject::Create("Scroll", &root);
  list->transform().Stretch();
  // Nearly clear but catching touches, so that a drag started between two modules still moves the feed.
  list->AddComponent<platform::Image>()->color = {0, 0, 0, 0.01f};
  GameObject* content = GameObject::Create("Content", list);
  platform::RectTransform& rt = content->transform();
  // Anchored to the top edge at full width, with the pivot at the top as well, so the content
  // grows downwards as modules are added.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  auto* column = content->AddComponent<platform::VerticalLayoutGroup>();
  column->childControlWidth = true;
  auto* fitter = content->AddComponent<platform::ContentSizeFitter>();
  // The height follows the entries in the column, which gives the scroll its range.
  fitter->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  tab.scroll = list->AddComponent<CustomScrollRect>();
  tab.scroll->horizontal = false;
  tab.scroll->SetContent(content);
  GameObject* indicator = GameObject::Create("Indicator", list);
  // Hidden from the start and handed to the top checker below.
  indicator->SetActive(false);
  // Added after the scroll rect and the column, since it is given pointers to both.
  tab.topChecker = list->AddComponent<ScrollTopChecker>();
  tab.topChecker->scrollRect = tab.scroll;
  tab.topChecker->layoutGroup = column;
  tab.topChecker->objImg = indicator;
}

}  // namespace UI
