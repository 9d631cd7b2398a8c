/*
 * Fills one scrolling page with modules drawn from a fixed stock of views, then pages and
 * refreshes them. A filling runs Initialize() without arguments, the module setters in screen
 * order, ArrangeHomeModules, and last SetAdBanners, which counts the modules left active. Paging
 * and refreshes are routines that wait for a server answer, and fillEpoch_, raised by each
 * Initialize(), lets them drop answers asked for an earlier filling. The isCommunicating flags
 * keep each list kind to one paging request at a time.
 */
#include "home/feed/explore/ui_main_contents_home_modules.h"

#include <string>
#include <utility>

#include "app/controls/native_small_static_ad_format_for_tmp.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/lists/scroll_top_checker.h"
#include "app/states/state_messages.h"
#include "home/feed/explore/ui_contents_explore_original.h"
#include "home/feed/explore/ui_contents_explore_world.h"
#include "home/feed/explore/ui_contents_hm_category.h"
#include "home/feed/explore/ui_contents_hm_world_category.h"
#include "home/feed/explore/ui_contents_hm_world_category_h.h"
#include "home/feed/explore/ui_contents_home_intro.h"
#include "home/feed/explore/ui_contents_image_button.h"
#include "home/feed/explore/ui_contents_tipbox.h"
#include "home/feed/explore/ui_contents_unit_explore_original.h"
#include "home/feed/ui_contents_footer.h"
#include "home/feed/ui_contents_hm_world_category_scroll.h"
#include "home/feed/ui_contents_hm_world_decorate.h"
#include "home/feed/ui_contents_main_banner.h"
#include "home/feed/ui_contents_user_list.h"
#include "home/i_state_main.h"
#include "home/ui_contents_explore_novel.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/widgets.h"
#include "services/agents/firebase_agent.h"

namespace UI {

using platform::GameObject;
using platform::Routine;

namespace {

// The views of each kind in the template.
constexpr int kTipBoxes = 2;
constexpr int kRandomWorlds = 2;
// These counts cap a filling: with three world list views, a fourth world list finds none in
// NextView and is left out with an error in the log.
constexpr int kWorldLists = 3;
constexpr int kWorldDecorates = 2;
constexpr int kBookLists = 3;
constexpr int kWriterLists = 2;
constexpr int kImageButtons = 2;
constexpr int kWorldCategories = 2;
constexpr int kCategories = 2;
constexpr int kTop10Lists = 2;

template <class View>
void AppendAll(std::vector<AbstractHomeModule*>& modules, const std::vector<View*>& views) {
  // Null entries are skipped here, so later loops over homeModules can use each pointer without a
  // test.
  for (View* v : views)
    if (v) modules.push_back(v);
}

template <class View>
View* Build(GameObject* content, const std::string& name) {
  std::unique_ptr<GameObject> tree = View::BuildTemplate();
  tree->SetName(name);
  // The content object takes ownership of the tree; the returned pointer only borrows the view
  // inside it.
  return content->Adopt(std::move(tree))->template GetComponent<View>();
}

template <class View>
std::vector<View*> BuildEach(GameObject* content, int count) {
  std::vector<View*> views;
  // The index becomes part of the object's name, so the views of one kind end in _0, _1 and so on.
  for (int i = 0; i < count; ++i)
    views.push_back(Build<View>(content, std::string(View::kTypeName) + "_" + std::to_string(i)));
  return views;
}

// Whether a page asked for a list kind may still reach its view: the page lives, the view too, and the page has not
// been filled anew since.
class PageGuard {
 public:
  // The counter is kept twice: by reference to follow the page's current value, and by value as it
  // stood at the request. A request made at epoch 4 no longer holds once a new filling has raised
  // the page to 5.
  PageGuard(platform::OwnerRef page, platform::OwnerRef view, const int& epoch)
      : page_(std::move(page)), view_(std::move(view)), epoch_(epoch), asked_(epoch) {}
  // The order of the tests matters: epoch_ refers to a member of the page, so it may be read only
  // after the page is known to live.
  bool Holds() const { return page_.Alive() && view_.Alive() && epoch_ == asked_; }

 private:
  platform::OwnerRef page_;
  platform::OwnerRef view_;
  const int& epoch_;
  int asked_;
};

// The next page of a paged list view: one per list kind at a time, 10 entries; a failed page takes its counter back, so
// that the next end of the list asks it again.
template <class View, class Op, class Entries>
Routine NextPage(View* view, bool& inFlight, PageGuard guard, Op op, Entries entries) {
  // The counter moves before the request, because the request sends it: a view on page 1 asks for
  // page 2. After a failure it goes back to 1, and the next attempt asks for page 2 again.
  view->curPage += 1;
  const auto answer = co_await HttpConnector::Instance().Await(op, view->hometab_key, view->curPage,
                                                               UI_Main_Contents_Home_Modules::DATA_COUNT_PER_PAGE);
  // The page still lives: the routine is its own.
  inFlight = false;
  // The flag above is cleared before this test, so that an answer dropped as outdated does not
  // block paging for its list kind.
  if (!guard.Holds()) co_return;
  if (!answer.ok()) {
    view->curPage -= 1;
    Debug::LogErrorFormat("Scroll Paging Error:{0}", answer.error->result_code);
    co_return;
  }
  // The request got through, but the server reported an error in its reply; this counts as a
  // failed page too.
  if (answer.reply->result.err != 0) {
    view->curPage -= 1;
    co_return;
  }
  const auto& items = entries(*answer.reply);
  if (!items.empty()) view->AddData(items);
  // A short page marks the end. With 20 entries in all, two full pages leave the end open, and the
  // third comes back empty: nothing is added, and 0 < 10 closes the list.
  if (static_cast<int>(items.size()) < UI_Main_Contents_Home_Modules::DATA_COUNT_PER_PAGE) view->isEndOfData = true;
}

}  // namespace

// ---- creation ------------------------------------------------------------------------------

void UI_Main_Contents_Home_Modules::Awake() {
  // Starting from an empty list keeps a module from being entered twice. The order here does not
  // set the order on screen, which Place decides during a filling. Initialize(IGame*) walks this
  // list, so Awake has to come first for the modules to be initialized.
  homeModules.clear();
  if (banner) homeModules.push_back(banner);
  if (guide) homeModules.push_back(guide);
  AppendAll(homeModules, tipbox);
  AppendAll(homeModules, randomWorldOriginal);
  AppendAll(homeModules, worldList);
  AppendAll(homeModules, worldDecorate);
  AppendAll(homeModules, bookList);
  AppendAll(homeModules, writerList);
  AppendAll(homeModules, imageButtons);
  AppendAll(homeModules, worldCategories);
  if (worldCategoryScroll) homeModules.push_back(worldCategoryScroll);
  AppendAll(homeModules, categories);
  AppendAll(homeModules, worldCategories_top10);

  for (UI_Contents_Explore_Original* view : randomWorldOriginal) {
    UI_ContentsUnit_Explore_Original* unit = view ? view->ExploreWorldOriginal() : nullptr;
    if (!unit || !unit->BtnRefresh()) continue;
    // The handler holds a raw view pointer, so it also carries a reference that tells whether the
    // view still lives.
    unit->BtnRefresh()->onClick().Subscribe(lifetime(), [this, view, shown = view->Ref()] {
      if (!shown.Alive()) return;
      // Disabled before the request starts, so that repeated taps cannot send several;
      // RefreshRandomWorldImpl enables it again once an answer or an error is in.
      if (platform::Button* button = view->ExploreWorldOriginal()->BtnRefresh()) button->interactable = false;
      StartRoutine(RefreshRandomWorldImpl(view));
    });
  }
  // The scroll handler hangs on its own lifetime instead of the page's, so StopEndOfListCheck can
  // end it alone and leave the refresh buttons working.
  if (scroll)
    scroll->onValueChanged().Subscribe(endOfListCheck_,
                                       [this](platform::Vector2 position) { OnScrollValueChanged(position.y); });
}

// Updates noted while the page was disabled are fetched when it comes back; each refresh clears
// its own flag.
void UI_Main_Contents_Home_Modules::OnEnable() {
  if (NeedRefresh_UpdatedWorld) Refresh_UpdatedWorldList();
  if (NeedRefresh_UpdatedStory) Refresh_UpdatedStoryList();
}

bool UI_Main_Contents_Home_Modules::IsShowAdsNative() const {
  // Before Initialize(IGame*) there is no application to ask, and the answer is no.
  auto* app = iApplication;
  return app && app->IsShowAdsNative();
}

void UI_Main_Contents_Home_Modules::Initialize(IGame* game) {
  iGame = game;
  // The casts yield null when the game is null or lacks the interface, so the methods that use
  // these pointers test them first.
  iGameState = dynamic_cast<IGameState*>(game);
  iApplication = dynamic_cast<IGameApplication*>(game);
  iUser = game ? game->GetWorld<IWorldUser>() : nullptr;
  if (objAdBanner) objAdBanner->SetActive(IsShowAdsNative());
  moduleIndex = 0;
  tipBoxIndex = 0;
  worldListIndex = 0;
  worldDecorateIndex = 0;
  bookListIndex = 0;
  if (topChecker) {
    topChecker->Initialize(game);
    topChecker->DelaySec = kTopCheckerDelaySec;
    // The reference is tested before the page is touched, so a checker that outlives the page gets
    // false instead of a call into a dead object.
    topChecker->onRefresh = [self = Ref(), this] { return self.Alive() && OnPullToRefresh(); };
  }
  for (AbstractHomeModule* module : homeModules) module->Initialize(game);
  if (contentFooter) contentFooter->InitContents(scroll, fitter);
}

// Without a main state the end-of-list check in OnScrollValueChanged does nothing.
void UI_Main_Contents_Home_Modules::Initialize(IStateMain* main) { iMain = main; }

// Begins a new filling: the view counters return to 0, so that the module setters hand out the
// stock from its first view again.
void UI_Main_Contents_Home_Modules::Initialize() {
  moduleIndex = 0;
  tipBoxIndex = 0;
  worldListIndex = 0;
  worldDecorateIndex = 0;
  bookListIndex = 0;
  imageButtonIndex = 0;
  worldCategoryIndex = 0;
  worldCategoryIndex_top10 = 0;
  categoryIndex = 0;
  randomWorldIndex = 0;
  writerListIndex = 0;
  // From here on, answers to requests of the filling before fail PageGuard::Holds and are dropped.
  ++fillEpoch_;
  if (banner) banner->Clear();
  // Only the marks are cleared; the objects stay as they are until ArrangeHomeModules hides the
  // modules whose mark was not set again.
  for (AbstractHomeModule* module : homeModules) module->IsActive = false;
}

// ---- placing modules -----------------------------------------------------------------------

template <class View>
View* UI_Main_Contents_Home_Modules::NextView(std::vector<View*>& views, int& index, const char* kind) {
  // The index is not advanced here: callers raise it after placing the view. With two tip boxes,
  // the calls at index 0 and 1 succeed, while one at index 2 logs an error and gets null, so that
  // module is skipped and the filling goes on.
  if (index < 0 || index >= static_cast<int>(views.size()) || !views[static_cast<size_t>(index)]) {
    Debug::LogErrorFormat("{0} - index {1} has no view: the page holds {2}", kind, index, views.size());
    return nullptr;
  }
  View* view = views[static_cast<size_t>(index)];
  view->gameObject().SetActive(true);
  return view;
}

void UI_Main_Contents_Home_Modules::Place(AbstractHomeModule* view) {
  // Modules line up in the order of the calls: the first one placed gets sibling index 0, the next
  // 1. A setter that returns early uses up no position, so no gap arises.
  view->gameObject().SetSiblingIndex(moduleIndex);
  ++moduleIndex;
}

void UI_Main_Contents_Home_Modules::SetBanners(const std::vector<HomeModuleBannerStructure>& datas) {
  if (!banner) return;
  // There is a single banner view, so it needs no counter; a second call in one filling would fill
  // the same view again.
  banner->gameObject().SetActive(true);
  banner->SetBanners(datas);
  Place(banner);
}

void UI_Main_Contents_Home_Modules::SetGuide(const HomeModuleGuideStructure& data) {
  if (!guide) return;
  guide->gameObject().SetActive(true);
  guide->link = data.link_url;
  guide->actionType = static_cast<eHomeModuleActionType>(data.hometablist_type);
  // The guide's mark is set right here; without it ArrangeHomeModules would hide the guide again.
  guide->IsActive = true;
  Place(guide);
}

void UI_Main_Contents_Home_Modules::SetTipbox(const TipBoxStructure& data) {
  auto* view = NextView(tipbox, tipBoxIndex, "SetTipbox");
  if (!view) return;
  view->SetData(data);
  Place(view);
  ++tipBoxIndex;
}

void UI_Main_Contents_Home_Modules::SetRandomWorld(int hometab_key, const WorldViewStructure& data) {
  auto* view = NextView(randomWorldOriginal, randomWorldIndex, "SetRandomWorld");
  if (!view) return;
  // The world goes in before its books are requested, because FillRandomWorldBooks compares the
  // view's WorldKey with the key it asked for.
  view->SetOriginalWorldData(hometab_key, data);
  StartRoutine(FillRandomWorldBooks(view, data.world_key));
  Place(view);
  ++randomWorldIndex;
}

Routine UI_Main_Contents_Home_Modules::FillRandomWorldBooks(UI_Contents_Explore_Original* view, int world_key) {
  // The guard is made before the wait, so it records the epoch in which the books were asked for.
  PageGuard guard(Ref(), view->Ref(), fillEpoch_);
  const auto answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldBookList, world_key, 1, kRandomWorldBookCount);
  // On any failure the world stays on show and its books are left as they are; nothing is retried
  // here.
  if (!guard.Holds() || !answer.ok() || answer.reply->result.err != 0) co_return;
  // A refresh may have brought another world meanwhile.
  if (view->WorldKey != world_key) co_return;
  view->SetNovelData(answer.reply->booklist.data);
}

void UI_Main_Contents_Home_Modules::SetWorldList(eHomeModule type, int hometab_key, const std::string& title,
                                                 const std::string& desc,
                                                 const std::vector<WorldViewStructure>& datas) {
  auto* view = NextView(worldList, worldListIndex, "SetWorldList");
  if (!view) return;
  view->SetTitle(title, desc);
  // The end-of-list callback checks that the page lives before it calls back into it; the other
  // paged lists below are wired the same way.
  view->SetData(type, hometab_key, datas, [self = Ref(), this](UI_Contents_Explore_World* v) {
    if (self.Alive()) OnReachEndOf_WorldListScroll(v);
  });
  Place(view);
  ++worldListIndex;
}

void UI_Main_Contents_Home_Modules::SetWorldDecorate(eHomeModule type, int hometab_key, const std::string& title,
                                                     const std::string& desc,
                                                     const std::vector<WorldViewStructure>& datas) {
  auto* view = NextView(worldDecorate, worldDecorateIndex, "SetWorldDecorate");
  if (!view) return;
  view->SetTitle(title, desc);
  view->SetData(type, hometab_key, datas, [self = Ref(), this](UI_Contents_HM_WorldDecorate* v) {
    if (self.Alive()) OnReachEndOf_WorldDecorateScroll(v);
  });
  Place(view);
  ++worldDecorateIndex;
}

void UI_Main_Contents_Home_Modules::SetBookList(eHomeModule type, int hometab_key, const std::string& title,
                                                const std::string& desc, const std::vector<BookMainStructure>& datas) {
  auto* view = NextView(bookList, bookListIndex, "SetBookList");
  if (!view) return;
  view->SetTitle(title, desc);
  view->SetData(type, hometab_key, datas, [self = Ref(), this](UI_Contents_Explore_Novel* v) {
    if (self.Alive()) OnReachEndOf_BookListScroll(v);
  });
  Place(view);
  ++bookListIndex;
}

void UI_Main_Contents_Home_Modules::SetWriterList(int hometab_key, const std::string& title, const std::string& desc,
                                                  const std::vector<AuthorInfoStructure>& datas) {
  auto* view = NextView(writerList, writerListIndex, "SetWriterList");
  if (!view) return;
  view->SetTitle(title, desc);
  // This list takes no module type, unlike the world and book lists, but pages through the same
  // kind of callback.
  view->SetData(hometab_key, datas, [self = Ref(), this](UI_Contents_UserList* v) {
    if (self.Alive()) OnReachEndOf_UserListScroll(v);
  });
  Place(view);
  ++writerListIndex;
}

void UI_Main_Contents_Home_Modules::SetImageButton(const ImageButtonStructure& data) {
  auto* view = NextView(imageButtons, imageButtonIndex, "SetImageButton");
  if (!view) return;
  view->SetData(data);
  Place(view);
  ++imageButtonIndex;
}

void UI_Main_Contents_Home_Modules::SetWorldDetails(const std::string& title, const std::string& desc,
                                                    const std::vector<HomeModuleWorldDetailStructure>& datas,
                                                    bool isShowRank) {
  auto* view = NextView(worldCategories, worldCategoryIndex, "SetWorldDetails");
  if (!view) return;
  view->SetTitle(title, desc);
  view->SetData(datas, isShowRank);
  Place(view);
  ++worldCategoryIndex;
}

void UI_Main_Contents_Home_Modules::SetWorldDetails_Latest(int hometab_key, const std::string& title,
                                                           const std::string& desc,
                                                           const std::vector<HomeModuleWorldDetailStructure>& datas) {
  if (!worldCategoryScroll) return;
  worldCategoryScroll->gameObject().SetActive(true);
  worldCategoryScroll->SetTitle(title, desc);
  // The one scrolling view is used directly and not through NextView, so a page without it skips
  // this module silently.
  worldCategoryScroll->SetData(hometab_key, datas, kLatestPagesPerUnit);
  Place(worldCategoryScroll);
  ++worldCategoryIndex;
}

void UI_Main_Contents_Home_Modules::SetCategories(const std::string& title,
                                                  const std::vector<HomeModuleCategoryStucture>& datas) {
  auto* view = NextView(categories, categoryIndex, "SetCategories");
  if (!view) return;
  view->SetTitle(title);
  view->SetData(datas);
  Place(view);
  ++categoryIndex;
}

void UI_Main_Contents_Home_Modules::SetWorldDetails_Top10(int hometab_key, const std::string& title,
                                                          const std::string& desc,
                                                          const std::vector<HomeModuleWorldDetailStructure>& datas) {
  auto* view = NextView(worldCategories_top10, worldCategoryIndex_top10, "SetWorldDetails_Top10");
  if (!view) return;
  view->SetTitle(title, desc);
  // Here the view is given the tab key along with the entries, which SetWorldDetails does not pass
  // to its own views.
  view->SetData(hometab_key, datas);
  Place(view);
  ++worldCategoryIndex_top10;
}

// Ends the placing: views left over from an earlier filling still have active objects until this
// loop hides them. SetAdBanners has to run after it, since it counts active objects.
void UI_Main_Contents_Home_Modules::ArrangeHomeModules(bool isShowFooter) {
  for (AbstractHomeModule* module : homeModules) module->gameObject().SetActive(module->IsActive);
  if (!contentFooter) return;
  contentFooter->gameObject().SetActive(isShowFooter);
  // The footer goes to the end again because placing modules shifts the siblings around it.
  if (isShowFooter) contentFooter->gameObject().SetAsLastSibling();
}

// Puts an ad row after every kModulesPerAd shown modules and reuses the rows of earlier fillings.
// Were the step 3 with 7 modules shown, rows would follow the third and the sixth.
void UI_Main_Contents_Home_Modules::SetAdBanners() {
  GameObject* content = scroll ? scroll->content() : nullptr;
  size_t placed = 0;
  if (content && IsShowAdsNative()) {
    // The shown modules, in list order; the banner and the guide are not counted, the footer stays last.
    std::vector<GameObject*> shown;
    // The last child, the footer, is left out; writing the bound as i + 1 also keeps an empty
    // content from wrapping the unsigned count below zero.
    for (size_t i = 0; i + 1 < content->childCount(); ++i) {
      GameObject* child = content->child(i);
      if (!child->activeSelf() || child == objAdBanner) continue;
      // Ad rows still active from an earlier filling must not count as modules, or the spacing
      // would shift with each new filling.
      if (child->GetComponent<Native_Small_Static_Ad_Format_ForTmp>()) continue;
      if ((banner && child == &banner->gameObject()) || (guide && child == &guide->gameObject())) continue;
      shown.push_back(child);
    }
    // The shown list was gathered before any row is inserted, so new rows do not disturb the
    // count.
    for (size_t n = 1; n <= shown.size(); ++n) {
      if (n % kModulesPerAd != 0) continue;
      // The stock grows only when all existing rows are in use, so objAds ends up as long as the
      // largest number needed so far.
      if (placed == objAds.size()) {
        std::unique_ptr<GameObject> row = Native_Small_Static_Ad_Format_ForTmp::BuildTemplate();
        row->SetName("AdBanner_" + std::to_string(placed));
        objAds.push_back(content->Adopt(std::move(row)));
      }
      GameObject* row = objAds[placed];
      // Each row's delay is its own ordinal: 0 for the first, 1 for the second, and so on.
      if (auto* ad = row->GetComponent<Native_Small_Static_Ad_Format_ForTmp>()) ad->delay = static_cast<float>(placed);
      row->transform().localScale = {1, 1, 1};
      row->SetActive(true);
      // From the end, so that taking the row out moves none of the rows before it.
      row->SetAsLastSibling();
      // The module's position is read afresh, since rows inserted earlier have already pushed it
      // down. A module at index 6 gets its row at index 7, and whatever stood there moves on, the
      // footer included.
      row->SetSiblingIndex(shown[n - 1]->GetSiblingIndex() + 1);
      ++placed;
    }
  }
  // Rows a filling before needed and this one does not.
  for (size_t i = placed; i < objAds.size(); ++i) objAds[i]->SetActive(false);
  // The single banner, which Initialize(IGame*) may have shown, gives way to the rows, and is
  // hidden also when no row was placed.
  if (objAdBanner) objAdBanner->SetActive(false);
}

// ---- paging --------------------------------------------------------------------------------

void UI_Main_Contents_Home_Modules::OnReachEndOf_WorldListScroll(UI_Contents_Explore_World* view) {
  // The flag is shared by all world lists: while one of them waits for a page, reaching the end of
  // another asks nothing.
  if (!view || view->isEndOfData || isCommunicating_WorldList) return;
  // Set before the routine starts, so a second scroll event cannot slip in; NextPage receives the
  // flag by reference and clears it after the answer.
  isCommunicating_WorldList = true;
  StartRoutine(PageWorldList(view));
}

Routine UI_Main_Contents_Home_Modules::PageWorldList(UI_Contents_Explore_World* view) {
  return NextPage(
      view, isCommunicating_WorldList, PageGuard(Ref(), view->Ref(), fillEpoch_),
      &HomeRequests::ReqHomeModuleDetail_WorldList,
      [](const WorldViewList_Ack& a) -> const std::vector<WorldViewStructure>& { return a.worldlist.data; });
}

void UI_Main_Contents_Home_Modules::OnReachEndOf_WorldDecorateScroll(UI_Contents_HM_WorldDecorate* view) {
  if (!view || view->isEndOfData || isCommunicating_WorldDecorate) return;
  isCommunicating_WorldDecorate = true;
  StartRoutine(PageWorldDecorate(view));
}

// Uses the same request as the world lists and tells the modules apart by tab key, but has its own
// flag, so the two kinds can page at the same time.
Routine UI_Main_Contents_Home_Modules::PageWorldDecorate(UI_Contents_HM_WorldDecorate* view) {
  return NextPage(
      view, isCommunicating_WorldDecorate, PageGuard(Ref(), view->Ref(), fillEpoch_),
      &HomeRequests::ReqHomeModuleDetail_WorldList,
      [](const WorldViewList_Ack& a) -> const std::vector<WorldViewStructure>& { return a.worldlist.data; });
}

void UI_Main_Contents_Home_Modules::OnReachEndOf_BookListScroll(UI_Contents_Explore_Novel* view) {
  if (!view || view->isEndOfData || isCommunicating_BookList) return;
  isCommunicating_BookList = true;
  StartRoutine(PageBookList(view));
}

// The lambda returns a reference into the reply, which NextPage keeps in its frame while it adds
// the entries.
Routine UI_Main_Contents_Home_Modules::PageBookList(UI_Contents_Explore_Novel* view) {
  return NextPage(view, isCommunicating_BookList, PageGuard(Ref(), view->Ref(), fillEpoch_),
                  &HomeRequests::ReqHomeModuleDetail_BookList,
                  [](const StoryList_Ack& a) -> const std::vector<BookMainStructure>& { return a.booklist.data; });
}

void UI_Main_Contents_Home_Modules::OnReachEndOf_UserListScroll(UI_Contents_UserList* view) {
  if (!view || view->isEndOfData || isCommunicating_UserList) return;
  isCommunicating_UserList = true;
  StartRoutine(PageUserList(view));
}

// Differs from the other kinds only in the request and in the field of the reply that holds the
// entries.
Routine UI_Main_Contents_Home_Modules::PageUserList(UI_Contents_UserList* view) {
  return NextPage(view, isCommunicating_UserList, PageGuard(Ref(), view->Ref(), fillEpoch_),
                  &HomeRequests::ReqHomeModuleDetail_WriterList,
                  [](const WriterList_Ack& a) -> const std::vector<AuthorInfoStructure>& { return a.writelist.data; });
}

// ---- refreshes -----------------------------------------------------------------------------

Routine UI_Main_Contents_Home_Modules::RefreshRandomWorldImpl(UI_Contents_Explore_Original* view) {
  // Kept apart from the guard because the button must come back whenever the view lives, even if a
  // new filling has made the answer itself outdated.
  platform::OwnerRef shown = view->Ref();
  PageGuard guard(Ref(), shown, fillEpoch_);
  const auto answer =
      co_await HttpConnector::Instance().Await(&HomeRequests::ReqHomeModuleDetail_RandomWorld, view->hometab_key);
  if (!shown.Alive()) co_return;
  // An error brings the button back too: the user may try again.
  if (platform::Button* button = view->ExploreWorldOriginal()->BtnRefresh()) button->interactable = true;
  if (!guard.Holds() || !answer.ok() || answer.reply->result.err != 0) co_return;
  // A refresh is logged once a usable answer is in, even if it brings the world already shown; a
  // missing user or application gives an empty string.
  FirebaseAgent::Instance().LogEvent("home_random_refresh",
                                     {{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                      {"fm_from", iApplication ? iApplication->InflowRoute() : std::string()}});
  RefreshRandomWorld(view, answer.reply->worldlist);
}

void UI_Main_Contents_Home_Modules::RefreshRandomWorld(UI_Contents_Explore_Original* module,
                                                       const WorldViewStructure& data) {
  // The server may pick the world already on show; the view is then left alone and its books are
  // not requested again.
  if (!module || data.world_key == module->WorldKey) return;
  module->gameObject().SetActive(true);
  module->SetOriginalWorldData(data);
  // Until the new books arrive, this request and one for the previous world may both be open; the
  // key check in FillRandomWorldBooks drops the older answer.
  StartRoutine(FillRandomWorldBooks(module, data.world_key));
}

void UI_Main_Contents_Home_Modules::RefreshCategory_Like(int world_list_detail_key, bool isLike, int likeCount) {
  for (UI_Contents_HM_World_Category* view : worldCategories)
    if (view && view->gameObject().activeInHierarchy())
      view->RefreshCategory_Like(world_list_detail_key, isLike, likeCount);
}

void UI_Main_Contents_Home_Modules::RefreshCategory_CommentCount(int world_list_detail_key, int changedCount) {
  for (UI_Contents_HM_World_Category* view : worldCategories)
    if (view && view->gameObject().activeInHierarchy())
      view->RefreshCategory_CommentCount(world_list_detail_key, changedCount);
}

void UI_Main_Contents_Home_Modules::Refresh_UpdatedWorldList() {
  // Cleared before the search, so a failed attempt is not repeated at each OnEnable.
  NeedRefresh_UpdatedWorld = false;
  for (UI_Contents_Explore_World* view : worldList) {
    if (!view || view->homeModuleType != eHomeModule::WorldList_Updated) continue;
    // A matching view that is not active ends the search and leads to the same error message as a
    // missing one.
    if (!view->gameObject().activeInHierarchy()) break;
    StartRoutine(RefreshUpdatedWorldListImpl(view));
    return;
  }
  Debug::LogError(
      "Refresh_UpdatedWorldList - the updated world module is "
      "missing or not set up!");
}

Routine UI_Main_Contents_Home_Modules::RefreshUpdatedWorldListImpl(UI_Contents_Explore_World* view) {
  PageGuard guard(Ref(), view->Ref(), fillEpoch_);
  const auto answer = co_await HttpConnector::Instance().Await(&HomeRequests::ReqHomeModuleDetail_WorldList,
                                                               view->hometab_key, 1, DATA_COUNT_PER_PAGE);
  if (!guard.Holds() || !answer.ok() || answer.reply->result.err != 0) co_return;
  const std::vector<WorldViewStructure>& entries = answer.reply->worldlist.data;
  if (entries.empty()) {
    // An empty first page leaves the entries on show untouched and only stops further paging.
    view->isEndOfData = true;
    co_return;
  }
  // The view keeps its own paging handler.
  view->SetData(eHomeModule::WorldList_Updated, view->hometab_key, entries, nullptr);
}

void UI_Main_Contents_Home_Modules::Refresh_UpdatedStoryList() {
  NeedRefresh_UpdatedStory = false;
  for (UI_Contents_Explore_Novel* view : bookList) {
    // The first view of the updated-stories type is refreshed, active or not; if there is none,
    // nothing happens and nothing is logged.
    if (!view || view->homeModuleType != eHomeModule::StoryList_Updated) continue;
    StartRoutine(RefreshUpdatedStoryListImpl(view));
    return;
  }
}

Routine UI_Main_Contents_Home_Modules::RefreshUpdatedStoryListImpl(UI_Contents_Explore_Novel* view) {
  PageGuard guard(Ref(), view->Ref(), fillEpoch_);
  const auto answer = co_await HttpConnector::Instance().Await(&HomeRequests::ReqHomeModuleDetail_BookList,
                                                               view->hometab_key, 1, DATA_COUNT_PER_PAGE);
  isCommunicating_BookList = false;
  if (!guard.Holds() || !answer.ok() || answer.reply->result.err != 0) co_return;
  const std::vector<BookMainStructure>& entries = answer.reply->booklist.data;
  if (entries.empty()) {
    view->isEndOfData = true;
    co_return;
  }
  // As with the worlds, the first page is set through SetData and not added, and no new paging
  // handler is passed.
  view->SetData(eHomeModule::StoryList_Updated, view->hometab_key, entries, nullptr);
}

// ---- the list ------------------------------------------------------------------------------

bool UI_Main_Contents_Home_Modules::OnPullToRefresh() {
  // Outside the main state the pull is refused with false and no message is sent.
  if (!iGameState || iGameState->CurrentStateId() != EGameState::Main) return false;
  iGameState->SendMessage(ReloadMessage(eReloadTarget::HomeModule), true);
  return true;
}

void UI_Main_Contents_Home_Modules::CompleteReload() {
  // Tells the checker that the reload is over; whoever handles the reload message sent by
  // OnPullToRefresh calls this at the end.
  if (topChecker) topChecker->SetCompleted();
}

void UI_Main_Contents_Home_Modules::OnScrollValueChanged(float vertical) {
  // Position 1 is the top of the list, as ScrollToTop shows, so larger values mean the end is not
  // yet near.
  if (vertical > kEndOfListPosition || !iMain) return;
  // While the main state answers false the check stays on and asks again with further scrolling; a
  // true answer ends it.
  if (iMain->ContinueLoadHomeModules()) StopEndOfListCheck();
}

void UI_Main_Contents_Home_Modules::StopEndOfListCheck() { endOfListCheck_.End(); }

void UI_Main_Contents_Home_Modules::ScrollToTop() {
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void UI_Main_Contents_Home_Modules::SetReload(bool isReloading) {
  if (banner) banner->SetReload(isReloading);
  // During a reload the scroll position must not ask for more modules, so the check ends as soon
  // as the reload begins.
  if (isReloading) StopEndOfListCheck();
}

// ---- template ------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Main_Contents_Home_Modules::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  GameObject* list = GameObject::Create("Scroll", root.get());
  list->transform().Stretch();
  list->AddComponent<platform::Image>()->color = {0, 0, 0, 0};
  GameObject* content = GameObject::Create("Content", list);
  platform::RectTransform& rt = content->transform();
  // Both anchors lie on the upper edge and the pivot is at the top centre, so the content takes
  // the full width and grows downwards as the fitter adapts its height.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  auto* column = content->AddComponent<platform::VerticalLayoutGroup>();
  column->childControlWidth = true;
  auto* page = root->AddComponent<UI_Main_Contents_Home_Modules>();
  page->fitter = content->AddComponent<platform::ContentSizeFitter>();
  page->fitter->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  page->scroll = list->AddComponent<CustomScrollRect>();
  page->scroll->horizontal = false;
  page->scroll->SetContent(content);
  // The indicator hangs under the scroll object and not under the content, so it neither scrolls
  // with the modules nor counts as one in SetAdBanners.
  GameObject* indicator = GameObject::Create("Indicator", list);
  indicator->SetActive(false);
  page->topChecker = list->AddComponent<ScrollTopChecker>();
  page->topChecker->scrollRect = page->scroll;
  page->topChecker->layoutGroup = column;
  page->topChecker->objImg = indicator;

  // Builds the whole stock up front, 25 module views in all; fillings only show, hide and reorder
  // them.
  page->banner = Build<UI_Contents_Main_Banner>(content, "Banner");
  page->guide = Build<UI_Contents_Home_Intro>(content, "Guide");
  page->tipbox = BuildEach<UI_Contents_Tipbox>(content, kTipBoxes);
  page->randomWorldOriginal = BuildEach<UI_Contents_Explore_Original>(content, kRandomWorlds);
  page->worldList = BuildEach<UI_Contents_Explore_World>(content, kWorldLists);
  page->worldDecorate = BuildEach<UI_Contents_HM_WorldDecorate>(content, kWorldDecorates);
  page->bookList = BuildEach<UI_Contents_Explore_Novel>(content, kBookLists);
  page->writerList = BuildEach<UI_Contents_UserList>(content, kWriterLists);
  page->imageButtons = BuildEach<UI_Contents_ImageButton>(content, kImageButtons);
  page->worldCategories = BuildEach<UI_Contents_HM_World_Category>(content, kWorldCategories);
  page->worldCategoryScroll = Build<UI_Contents_HM_World_Category_Scroll>(content, "WorldCategoryScroll");
  page->categories = BuildEach<UI_Contents_HM_Category>(content, kCategories);
  page->worldCategories_top10 = BuildEach<UI_Contents_HM_World_Category_H>(content, kTop10Lists);
  std::unique_ptr<GameObject> ad = Native_Small_Static_Ad_Format_ForTmp::BuildTemplate();
  ad->SetName("AdBanner");
  page->objAdBanner = content->Adopt(std::move(ad));
  // Adopted last on purpose: the loop below and the one in SetAdBanners both leave out the last
  // child.
  page->contentFooter = Build<UI_Contents_Footer>(content, "Footer");
  // Nothing shows before a driver fills it.
  for (size_t i = 0; i + 1 < content->childCount(); ++i) content->child(i)->SetActive(false);
  return root;
}

}  // namespace UI
